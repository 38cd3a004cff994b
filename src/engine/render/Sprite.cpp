#include "engine/render/Sprite.h"

#include "engine/base/Error.h"
#include "engine/platform/Files.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Graphics.h"

#include <iterator>
#include <sstream>

namespace Engine {
namespace {

// A small drawing is rasterised at least this large, so that it stays crisp when it is shown larger than it states.
constexpr int LeastRasterSide = 256;

// The numbers that an attribute of the tag begins with; none when it is missing.
std::vector<float> NumbersIn(const std::string& tag, const std::string& attribute) {
    const size_t start = tag.find(' ' + attribute + '=');
    if (start == std::string::npos) return {};
    std::istringstream text(tag.substr(tag.find('=', start) + 1));
    text.ignore(); // the quotation mark
    return {std::istream_iterator<float>(text), {}};
}

} // namespace

void Sprite::LoadFile(const std::filesystem::path& path) {
    if (path.extension() == ".svg")
        LoadDrawing(ReadFile(path));
    else
        SetImage(Image::LoadPng(path));
    // Now, while a scene is loading, rather than as a hitch in the first frame that shows it.
    if (Graphics::Device()) OnDevice();
}

void Sprite::LoadDrawing(std::string text) {
    const size_t start = std::min(text.find("<svg"), text.size());
    std::string root = text.substr(start, text.find('>', start) - start);
    std::ranges::replace_if(
        root, [](unsigned char character) { return character == ',' || std::isspace(character); }, ' ');

    const std::vector<float> viewBox = NumbersIn(root, "viewBox");
    for (int axis = 0; axis < 2; ++axis) {
        const std::vector<float> stated = NumbersIn(root, axis == 0 ? "width" : "height");
        const float fallback = viewBox.size() == 4 ? viewBox[2 + axis] : 0;
        size[axis] = static_cast<int>(std::ceil(stated.empty() ? fallback : stated[0]));
    }
    if (size.x < 1 || size.y < 1) Fail("expected an <svg> with a width and a height");

    const std::vector<float> edges = NumbersIn(root, "data-border");
    if (edges.size() == 1)
        border = Vector4(edges[0]);
    else if (edges.size() == 4)
        border = {edges[0], edges[1], edges[2], edges[3]};
    else if (!edges.empty())
        Fail("data-border: expected one number or four");
    drawing = std::move(text);
}

std::shared_ptr<GpuTexture> Sprite::Upload() const {
    Vector2Int rasterSize = size;
    while (std::max(rasterSize.x, rasterSize.y) < LeastRasterSide) rasterSize *= 2;
    const Image image = drawing.empty() ? pixels : Image::FromSvg(drawing, rasterSize);
    NoteOpacity(image);
    return std::make_shared<GpuTexture>(image, GpuTexture::Mipmaps::Yes);
}

} // namespace Engine
