#pragma once

#include "engine/base/Task.h"
#include "venmora/common/CSV.h"

#include <optional>
#include <string>

namespace Venmora::Common {

namespace SpreadSheetUtility {

// Downloads one sheet of a document. A failure is logged and gives nothing.
Task<std::optional<CSVTable>> LoadCSVDatasAsync(std::string spreadSheetID, std::string sheetName);

} // namespace SpreadSheetUtility

} // namespace Venmora::Common
