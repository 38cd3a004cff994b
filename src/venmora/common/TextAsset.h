#pragma once

#include "engine/platform/Files.h"
#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Common {

// The content of a .txt or .csv file.
class TextAsset : public DataAsset {
public:
    void LoadFile(const std::filesystem::path& path) override { text = ReadFile(path); }

    std::string text;
};

} // namespace Venmora::Common
