#pragma once

// Comma-separated text as rows of cells. Nothing is trimmed, quoted or unquoted, and no cell spans lines.

#include "venmora/common/TextAsset.h"

#include <vector>

namespace Venmora {

using CSVRow = std::vector<std::string>;
using CSVTable = std::vector<CSVRow>;

namespace CSVReader {

// Splits each line at every comma.
CSVTable LoadCSV(std::string_view rawCSV);
// Splits each line at the commas that an even number of double quotes follows, which are those outside quotes.
CSVTable LoadCSVRevice(std::string_view rawCSV);

inline CSVTable LoadCSV(const TextAsset& asset) {
    return LoadCSV(asset.text);
}

inline CSVTable LoadCSVRevice(const TextAsset& asset) {
    return LoadCSVRevice(asset.text);
}

} // namespace CSVReader

// Both return true or throw.
namespace CSVWriter {

// Appends to the file, with a question mark for each character outside ASCII.
bool SaveCSV(const CSVTable& textArray, const std::string& fileName, bool appendExtension = true);
// Replaces the file.
bool SaveCSVUTF8(const CSVTable& textArray, const std::string& fileName, bool appendExtension = true);

} // namespace CSVWriter

} // namespace Venmora
