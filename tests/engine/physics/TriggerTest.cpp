/*
 * Checks which enter, stay and exit calls triggers make, to whom and in what order. The listening
 * objects carry an Ear, and the tests change shapes, layers or activity and then step the app to
 * have the change noticed. Take gives the whole sequence, so a call too many fails as much as one
 * too few.
 */
#include "engine/physics/PhysicsFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Trigger, AStaticOneReportsToBothSidesWhenItGrowsShrinksOrIsEnabledAgain) {
    Harness app = StartPhysics();
    auto& fire = PlaceTrigger<SphereCollider>("Fire", {});
    Ear& fireEar = fire.gameObject->AddComponent<Ear>();
    Ear& blockEar = Place<BoxCollider>("Block", {3, 0, 0}).gameObject->AddComponent<Ear>();
    app.Step();
    // The face of the block is 2.5 away, so a radius of 3 reaches it and the later 1 does not.
    fire.SetRadius(3);
    app.Step(2);
    // Off and on again with no step in between gives a second enter without an exit before it.
    fire.SetEnabled(false);
    fire.SetEnabled(true);
    app.Step();
    fire.SetRadius(1);
    app.Step(2);
    EXPECT_THAT(fireEar.Take(), ElementsAre("enter Block", "stay Block", "enter Block", "exit Block"));
    EXPECT_THAT(blockEar.Take(), ElementsAre("enter Fire", "stay Fire", "enter Fire", "exit Fire"));
}

TEST(Trigger, EachOneUnderABodyHearsForItselfAndFollowsItsLayer) {
    Harness app = StartPhysics();
    Rigidbody& walker = PlaceWalker({});
    walker.isKinematic = true;
    Ear& bodyEar = walker.gameObject->AddComponent<Ear>();
    Ear& nearEar = PlaceTrigger<SphereCollider>("Near", {}, walker.transform).gameObject->AddComponent<Ear>();
    auto& wide = PlaceTrigger<SphereCollider>("Wide", {}, walker.transform);
    wide.SetRadius(4);
    Ear& wideEar = wide.gameObject->AddComponent<Ear>();
    PlaceTrigger<BoxCollider>("Chest", {6, 0, 0});
    app.Step();
    // From x 3 the radius of 4 reaches past the chest's face at 5.5, while Near ends at 3.5.
    walker.transform->SetPosition({3, 0, 0});
    app.Step();
    // Dead touches nothing but Ground, so the new layer ends the contact without any movement.
    wide.gameObject->layer = DeadLayer;
    app.Step();
    EXPECT_THAT(wideEar.Take(), ElementsAre("enter Chest", "exit Chest"));
    EXPECT_THAT(nearEar.Take(), IsEmpty());
    EXPECT_THAT(bodyEar.Take(), IsEmpty());
}

TEST(Trigger, CallsComeInOrderSurviveAThrowAndNeverNameWhatIsGone) {
    Harness app = StartPhysics();
    Ear& blast = PlaceTrigger<BoxCollider>("Blast", {}).gameObject->AddComponent<Ear>();
    Place<BoxCollider>("A", {0.5f, 0, 0});
    Ear& second = Place<BoxCollider>("B", {-0.5f, 0, 0}).gameObject->AddComponent<Ear>();
    GameObject& third = *Place<BoxCollider>("C", {}).gameObject;
    blast.onEnter = [&](Collider& other) {
        // B is switched off before its turn, so neither side hears of the other. The throw at A
        // must not keep C from being reported.
        second.gameObject->SetActive(false);
        if (other.gameObject->name == "A") Fail("Boom");
    };
    app.Step();
    EXPECT_THAT(blast.Take(), ElementsAre("enter A", "enter C"));
    EXPECT_THAT(second.Take(), IsEmpty());
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Boom")));

    third.Destroy();
    // C is still named in the first of these steps and then drops out without an exit.
    app.Step(2);
    EXPECT_THAT(blast.Take(), ElementsAre("stay A", "stay C", "stay A"));
}

} // namespace
} // namespace Engine
