/*
 * Copies logged errors into errorTopics, where the index of a topic is also the index of the
 * button that shows it. A tap looks its slot up at that moment, so the trace fits the text even
 * after entries have moved.
 */
#include "venmora/debugger/ErrorHandlingUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Venmora::Debugger {

void ErrorHandlingUI::Initialize(CoreSettingsInstance&) {
    Log::OnLogged().Subscribe(this, &ErrorHandlingUI::AddLog);
    for (size_t slot = 0; slot < errorTopicButtons.size(); ++slot) {
        errorTopicButtons[slot]->gameObject->SetActive(false);
        errorTopicButtons[slot]->button->onClick.Subscribe(this, [this, slot] { ShowStackTrace(slot); });
    }
    stackTraceConfirmWindow->closeButton->onClick.Subscribe(
        this, [this] { stackTraceConfirmWindow->gameObject->SetActive(false); });
}

// The slots fill from the top. Once they are full, a new entry enters at the top and pushes the last one out.
void ErrorHandlingUI::AddLog(const LogEntry& entry) {
    // Relies on the log levels being declared in order of severity.
    if (entry.level < LogLevel::Error) return;
    const bool isFull = errorTopics.size() == errorTopicButtons.size();
    // With three slots, A, B and C fill them in that order, then D makes it D, A, B.
    errorTopics.insert(isFull ? errorTopics.begin() : errorTopics.end(), {entry.message, entry.trace});
    if (isFull) errorTopics.pop_back();

    // Every filled slot is written again, because an entry at the top shifts all the others.
    for (size_t slot = 0; slot < errorTopics.size(); ++slot) {
        errorTopicButtons[slot]->gameObject->SetActive(true);
        errorTopicButtons[slot]->text->SetText(errorTopics[slot].logString);
    }
}

void ErrorHandlingUI::ShowStackTrace(size_t slot) const {
    stackTraceConfirmWindow->text->SetText(errorTopics.at(slot).stackTrace.ToString());
    stackTraceConfirmWindow->gameObject->SetActive(true);
}

} // namespace Venmora::Debugger
