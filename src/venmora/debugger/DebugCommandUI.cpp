/*
 * Makes one object of each registered command, gives it the widget for its kind and keeps the two
 * together in modelViews. The callbacks read the current presenter and the save data when the
 * widget is used, not when it is made. Each newly initialized presenter becomes the current one
 * and decides which widgets are shown.
 */
#include "venmora/debugger/DebugCommandUI.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "venmora/core/AScenePresenter.h"
#include "venmora/debugger/DebugMenuWidgets.h"

#include <charconv>

namespace Venmora::Debugger {

namespace {

// 0 for an empty text; throws for anything but a 32-bit number.
int ParseInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The second test rejects leftovers: "12" gives 12, but "12a" stops at the a and throws. So do
    // "3000000000", which overflows, and a lone minus sign.
    if (!text.empty() && (error != std::errc() || end != text.end())) Fail("\"{}\" is not a 32-bit integer", text);
    return value;
}

} // namespace

void DebugCommandUI::Initialize(CoreSettingsInstance& settingsInstance) {
    for (auto& command : MakeOneOfEach<IDebugCommand>())
        if (GameObject* widget = MakeWidget(*command)) modelViews.emplace_back(std::move(command), widget);
    // Well above the first row, from where the list springs to its top.
    debugCommandMenuScrollView->content->SetAnchoredPosition({0, -1000});
    saveData = settingsInstance.saveData;
    settingsInstance.presenterEvents.onInitializedPresenter.Subscribe(this, &DebugCommandUI::OnInitializedPresenter);
}

// The first kind that matches wins, so the order of the tests matters for a command of several
// kinds.
GameObject* DebugCommandUI::MakeWidget(IDebugCommand& command) {
    const auto make = [&](const auto& prefab, auto callback) {
        auto& widget = Instantiate(prefab, debugButtonsRoot.Get());
        widget.Initialize(command, callback);
        return widget.gameObject;
    };
    if (auto* action = dynamic_cast<IDebugCommand_Action*>(&command))
        return make(debugMenuButtonPrefab, [this, action] { action->Invoke(currentPresenter.Get(), *saveData); });
    if (auto* toggle = dynamic_cast<IDebugCommand_Toggle*>(&command))
        return make(debugMenuTogglePrefab, [this, toggle](bool isOn) {
            // Set before Invoke, which is not passed the new state and can find it only here.
            toggle->check = isOn;
            toggle->Invoke(currentPresenter.Get(), *saveData);
        });
    if (auto* field = dynamic_cast<IDebugCommand_ValueInt*>(&command))
        return make(debugMenuIntegerFieldPrefab, [this, field](const std::string& text) {
            field->Invoke(currentPresenter.Get(), *saveData, ParseInteger(text));
        });
    return nullptr;
}

void DebugCommandUI::OnInitializedPresenter(AScenePresenter& presenter) {
    currentPresenter = presenter;
    const TypeId presenterType = TypeRegistry::InstanceOf(presenter).type->id;
    for (const auto& [command, widget] : modelViews)
        if (const TypeId target = command->targetPresenterType()) widget->SetActive(target == presenterType);
}

} // namespace Venmora::Debugger
