#pragma once

// Every type that the hub, the canvases and the shared resources carry without knowing it. Data components and plain
// records are structs; scene components and assets are classes.

#include "venmora/common/Namespaces.h"

namespace Engine {

class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Collider;
class GameObject;
class Material;
class NavMeshAgent;
class ParticleSystem;
class RectTransform;
class Renderer;
class Rigidbody;
class Slider;
class Text;
class Transform;

} // namespace Engine

namespace Venmora::Common {

template <class T>
struct Range;

} // namespace Venmora::Common

namespace Venmora::Core {

enum class HapticsType;

} // namespace Venmora::Core

namespace Venmora::ECS {

using Core::HapticsType;

class AGameSystem;
class AnimationEventHandler;
class Entity;
class EntityComponent;
class TriggerEnterHandler;
class TriggerExitHandler;
class TriggerStayHandler;
struct SpawnSoundComponent;

} // namespace Venmora::ECS

namespace Venmora::Ingame {

struct AssigneeComponent;
struct AssignerComponent;
struct AssignTargetComponent;
struct AttackerComponent;
struct CameraFollowerComponent;
struct FollowerComponent;
struct HarvestableComponent;
struct HarvesterComponent;
struct HitpointComponent;
struct LeaderComponent;

class CommonBar;
class HarvestableData;

class DamageTextUI;
class HarvestCanvas;
class HitPointBarUI;
class VirtualPadUI;

} // namespace Venmora::Ingame

namespace Venmora::OutGame {

class AMissionDefinition;
class TutorialQuestDefinition;
struct AMissionSaveData;
struct MissionInstance;

} // namespace Venmora::OutGame

namespace Venmora::OutGame::Item {

class CurrencyModel;
class InventoryItemModel;

} // namespace Venmora::OutGame::Item

namespace Borvale {

struct BuildingComponent;
struct CurrencyTakePointComponent;
struct FastTravelPointComponent;
struct FieldItemComponent;
struct SealedInBlockTargetComponent;

class CollectionItem;
class InstantUpgradeTypeBase;
class LocateViewTarget;
class RandomItem;
class SettingsDataInstance;
class UpgradableInventoryItem;
struct StateOnGameClear;

class CollectionCanvas;
class ComeHereCanvas;
class CurrenciesCanvas;
class ExplosiveCanvas;
class FastTravelCanvas;
class FreezeVignateCanvas;
class InstantUpgradeCanvas;
class InventoryViewCanvas;
class QuestCanvas;
class RandomItemCanvas;
class ResourceConverterCanvas;
class SettingsCanvas;
class ToolUpgradeCanvas;
class TutorialCanvas;
class ZoomInOutCanvas;

} // namespace Borvale
