/*
 * Fetches one sheet as CSV text over HTTP, parses it and strips the quotes from its cells, turning
 * a failed download or parse into an empty optional.
 */
#include "venmora/debugger/remote/SpreadSheetUtility.h"

#include "engine/base/Log.h"
#include "engine/platform/Http.h"
#include "venmora/debugger/remote/DebugAccess.h"

namespace Venmora::Common {

Task<std::optional<CSVTable>> SpreadSheetUtility::LoadCSVDatasAsync(std::string spreadSheetID, std::string sheetName) {
    using namespace std::chrono;
    const Asset<DebugAccess> access = DebugAccess::Load();
    const std::string url =
        access->DocumentAddress(spreadSheetID) + "/gviz/tq?tqx=out:csv&sheet=" + Http::Escape(sheetName);
    // Fractions of a second survive down to the millisecond: 2.5 becomes 2500.
    const Http::Limits limits{.time = duration_cast<milliseconds>(duration<float>(access->timeoutSeconds))};
    try {
        CSVTable rows = CSVReader::LoadCSVRevice(co_await Http::Get(url, limits));
        // A cell that starts with a quote loses all its quotes, inner ones included; other cells
        // stay untouched.
        for (auto& row : rows)
            for (std::string& cell : row)
                if (cell.starts_with('"')) std::erase(cell, '"');
        co_return rows;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        co_return std::nullopt;
    }
}

} // namespace Venmora::Common
