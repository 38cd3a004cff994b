/*
 * Counts pixels by drawing a texture into a float texture and folding that down to a single texel,
 * which is then read back. The blocking and the asynchronous calls build the same sum and differ
 * only in how they read it. The materials live in one shared static object, which also serves as
 * the owner of the pending routines.
 */
#include "venmora/ingame/paint/PixelCounter.h"

#include "engine/base/Scheduler.h"
#include "engine/base/Statics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

#include <bit>

namespace Venmora::Ingame::PixelCounter {
namespace {

// Also owns the counts that are on their way.
struct Materials : Tracked {
    Materials() { Make(); }

    // Replaces only the materials and not the object that holds them, so counts under way keep
    // their owner.
    void Make() {
        diff = MakeAsset<Material>(ShaderPixelCounterDiff);
        fold = MakeAsset<Material>(ShaderPixelCounterFold);
    }

    Asset<Material> diff;
    Asset<Material> fold;
};

// Float texels, because a sum soon passes the 1 at which an ordinary eight-bit channel ends.
Asset<RenderTexture> WorkingTexture(Vector2Int size) {
    return RenderTexture::Temporary(size, PixelFormat::RFloat);
}

// A texture of one texel that holds the sum of all of these.
Asset<RenderTexture> CalculateSum(Asset<RenderTexture> sums) {
    // A side of 8 goes through 4, 2 and 1. A texture that is one texel already is returned as it
    // is.
    for (int size = std::max(sums->Size().x, sums->Size().y) / 2; size > 0; size /= 2) {
        const Asset<RenderTexture> folded = WorkingTexture(Vector2Int(size));
        Graphics::Blit(sums.Get(), *folded, *Statics::Get<Materials>().fold);
        sums = folded;
    }
    return sums;
}

Asset<RenderTexture> SumAllPixels(const Asset<Texture>& texture) {
    const Asset<RenderTexture> start = WorkingTexture(texture->Size());
    Graphics::Blit(*texture, *start);
    return CalculateSum(start);
}

Asset<RenderTexture> SumAllPixels(const Asset<Texture>& previous, const Asset<Texture>& current) {
    const Vector2Int largest = glm::max(previous->Size(), current->Size());
    // Rounded up to a power of two, so that each halving down to 1 comes out even.
    const auto size = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(largest.x, largest.y))));
    // The part of the square that the current texture would fill. For 300 by 200 pixels in a
    // square of 512 the product of both shares is about 0.229, and 512 * 512 texels of that weight
    // add up to 60000, the true number of pixels.
    const Vector2 share = Vector2(current->Size()) / static_cast<float>(size);
    // A copy, so that the shared material keeps no texture alive.
    const Asset<Material> diff = Statics::Get<Materials>().diff->Copy();
    diff->properties.Set("_MainTex1", previous);
    diff->properties.Set("_MainTex2", current);
    diff->properties.Set("_One", share.x * share.y);
    const Asset<RenderTexture> start = WorkingTexture(Vector2Int(size));
    Graphics::Blit(nullptr, *start, *diff);
    return CalculateSum(start);
}

// Halves go to the even neighbour.
int CountIn(const Image& sum) {
    // Rounds instead of cutting off, so that a float sum just under 7 still counts as 7. An image
    // without bytes is a failed read and gives 0.
    return sum.bytes.empty() ? 0 : static_cast<int>(std::lrint(sum.At({0, 0}).r));
}

// Holds the sum texture by value, which keeps it alive until the read is done.
Routine Deliver(Asset<RenderTexture> sum, std::function<void(int)> result) {
    result(CountIn(co_await sum->ReadAsync()));
}

} // namespace

void Initialize() {
    Statics::Get<Materials>().Make();
}

int CountPixel(const Asset<Texture>& texture) {
    return CountIn(SumAllPixels(texture)->Read());
}

int CountPixel(const Asset<Texture>& previous, const Asset<Texture>& current) {
    return CountIn(SumAllPixels(previous, current)->Read());
}

void AsyncCountPixel(const Asset<Texture>& texture, std::function<void(int)> result) {
    Scheduler::Start(&Statics::Get<Materials>(), Deliver(SumAllPixels(texture), std::move(result)));
}

void AsyncCountPixel(const Asset<Texture>& previous, const Asset<Texture>& current, std::function<void(int)> result) {
    Scheduler::Start(&Statics::Get<Materials>(), Deliver(SumAllPixels(previous, current), std::move(result)));
}

} // namespace Venmora::Ingame::PixelCounter
