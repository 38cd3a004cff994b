/*
 * Passes text to the system's clipboard through a Device held by reference, which must therefore
 * outlive the service.
 */
#pragma once

#include "engine/base/Service.h"
#include "engine/platform/Device.h"

namespace Engine {

// The system's clipboard.
class Clipboard : public Service<Clipboard> {
public:
    explicit Clipboard(Device& device) : device(device) {}

    static void SetText(const std::string& text) { Current().device.SetClipboardText(text); }

private:
    Device& device;
};

} // namespace Engine
