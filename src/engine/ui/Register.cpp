/*
 * Adds the UI components to a type registry and teaches the serializer to read anchors. Content
 * may give these as a preset's name, which is looked up in a table, or as a list of numbers.
 */
#include "engine/ui/Register.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldCanvasRenderer.h"

namespace Engine {
namespace {

// Each entry holds min, then max. Where both agree on an axis the anchor is a point there, and
// where they run from 0 to 1 it stretches: StretchTop spans the full width at height 1.
constexpr std::pair<std::string_view, Anchors> AnchorPresets[] = {
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},       {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},        {"TopLeft", {{0, 1}, {0, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},           {"BottomLeft", {{0, 0}, {0, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},        {"Stretch", {{0, 0}, {1, 1}}},
    {"StretchX", {{0, 0.5f}, {1, 0.5f}}},     {"StretchY", {{0.5f, 0}, {0.5f, 1}}},
    {"StretchTop", {{0, 1}, {1, 1}}},         {"StretchBottom", {{0, 0}, {1, 0}}},
    {"StretchLeft", {{0, 0}, {0, 1}}},        {"StretchRight", {{1, 0}, {1, 1}}},
};

Anchors FindPreset(const std::string& name, const Reader& reader) {
    for (const auto& [presetName, anchors] : AnchorPresets)
        if (presetName == name) return anchors;
    // Nothing is returned after this, so the function relies on Fail not coming back.
    reader.Fail("there are no anchors \"{}\"", name);
}

} // namespace

template <>
struct Serializer<Anchors> : PlainSerializer<Anchors> {
    static void Read(Anchors& value, const Json& json, Reader& reader) {
        if (const auto* name = json.If<std::string>()) {
            value = FindPreset(*name, reader);
            return;
        }
        std::vector<float> numbers;
        Serializer<decltype(numbers)>::Read(numbers, json, reader);
        // The count must be checked before the numbers are indexed below.
        if (numbers.size() != 2 && numbers.size() != 4) reader.Fail("anchors are a name, or two or four numbers");
        // With two numbers the last two are also the first two, so min and max coincide: [0, 1]
        // gives (0, 1) twice. With four, [0, 0, 1, 0.5] gives a max of (1, 0.5).
        value = {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
    }
};

// A new UI component has to join one of these lists for this call to add it.
void RegisterUITypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, WorldCanvasRenderer, CanvasGroup, Mask, Picture, Text>();
    types.Add<Button, Toggle, Slider, InputField, ScrollView>();
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter, IgnoreLayout>();
}

} // namespace Engine
