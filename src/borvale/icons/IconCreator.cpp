/*
 * Points the camera at the render texture, waits for it to be drawn, then reads the texture back
 * into a PNG.
 */
#include "borvale/icons/IconCreator.h"

#include "engine/base/Waits.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace Borvale {
namespace {

constexpr float ExposureTime = 0.5f;

} // namespace

TaskHandle IconCreator::StartCreateIcon() {
    targetCamera->targetTexture = renderTexture;
    return StartRoutine(Capture());
}

void IconCreator::SaveRenderTexture(const std::filesystem::path& filePath) const {
    renderTexture->Read().SavePng(filePath);
}

Routine IconCreator::Capture() const {
    // Built before the wait, so renaming during it does not affect this picture.
    const std::filesystem::path filePath = Application::DataFolder() / (fileName + ".png");
    co_await WaitSeconds(ExposureTime);
    SaveRenderTexture(filePath);
}

} // namespace Borvale
