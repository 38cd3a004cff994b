#pragma once

#include "borvale/playthrough/Walker.h"

namespace Borvale::Playthrough {

// What the player does on arriving somewhere, and with the buttons of the HUD.
class Errands {
public:
    // What to do at a converter, beside collecting what has been produced.
    struct Dealings {
        int postsToStaff = 0;
        float shareToConvert = 0; // of all that the player holds
    };

    Errands(Sitting& sitting, Hands& hands, Walker& walker) : sitting(sitting), hands(hands), walker(walker) {}

    static Spot WorkshopPad();

    void Pay(const Site& site);
    // The next level of the item, on the workshop's pad.
    void Buy(const Upgrade& upgrade);
    // False when the sheet did not come up.
    bool Deal(const ResourceConverterComponent& converter, const Dealings& dealings);
    void ClaimPresent(const Spot& present);
    void WarmUp();
    void Idle();

    // Reads what is up and taps it away.
    void Dismiss(const Button& button);
    // Whatever the HUD offers that is worth a tap. False when there was nothing.
    bool TendHud();

private:
    // False, having stepped off the pad to try again, when the sheet does not come up.
    bool AwaitSheet(const std::function<bool()>& isShown, const Spot& pad, const std::string& name);
    // Throws when it cannot be tapped.
    void Press(const Ref<Button>& button, const std::string& thenShown);

    bool TryButtons();
    bool UpgradeCollection();
    bool BuyExplosive();
    bool Whistle();

    Sitting& sitting;
    Hands& hands;
    Walker& walker;
};

} // namespace Borvale::Playthrough
