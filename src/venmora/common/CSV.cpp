/*
 * Turns comma-separated text into rows of cells and back. Both readers share one splitter and
 * differ only in whether quotes can shield a comma. Both writers join the rows in the same way;
 * one then reduces the text to ASCII and appends it, the other replaces the file.
 */
#include "venmora/common/CSV.h"

#include "engine/base/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace Venmora {
namespace {

enum class Quotes { Ignore, Respect };

CSVRow SplitLine(std::string_view line, Quotes quotes) {
    CSVRow cells(1);
    auto quotesAhead = std::ranges::count(line, '"');
    for (const char letter : line) {
        // The count covers the quotes still to come. In a,"b,c" the first comma has two ahead and
        // splits; the second has one ahead and stays in its cell.
        if (letter == '"') --quotesAhead;
        if (letter == ',' && (quotes == Quotes::Ignore || quotesAhead % 2 == 0))
            cells.emplace_back();
        else
            cells.back() += letter;
    }
    return cells;
}

CSVTable Split(std::string_view text, Quotes quotes) {
    CSVTable rows;
    // Empty text gives no rows, and a line break at the very end adds none. A blank line in
    // between becomes a row with one empty cell.
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        rows.push_back(SplitLine(line, quotes));
        text.remove_prefix(line.size());
        // Taking \r and then \n makes the pair count as one break, while either alone still ends a
        // line.
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return rows;
}

std::string Join(const CSVTable& rows) {
    std::string text;
    for (const CSVRow& row : rows) text += fmt::format("{}\n", fmt::join(row, ","));
    return text;
}

std::string ToAscii(std::string_view utf8) {
    constexpr unsigned char FirstContinuationByte = 0x80;
    constexpr unsigned char FirstLeadByte = 0xc0;
    std::string ascii;
    for (const char letter : utf8) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < FirstContinuationByte) ascii += letter;
        // Only a character's lead byte is replaced and its continuation bytes are dropped, so a
        // two-byte letter gives one question mark.
        if (byte >= FirstLeadByte) ascii += '?';
    }
    return ascii;
}

std::string PathOf(const std::string& fileName, bool appendExtension) {
    return appendExtension ? fileName + ".csv" : fileName;
}

} // namespace

CSVTable CSVReader::LoadCSV(std::string_view rawCSV) {
    return Split(rawCSV, Quotes::Ignore);
}

CSVTable CSVReader::LoadCSVRevice(std::string_view rawCSV) {
    return Split(rawCSV, Quotes::Respect);
}

bool CSVWriter::SaveCSV(const CSVTable& textArray, const std::string& fileName, bool appendExtension) {
    const std::string path = PathOf(fileName, appendExtension);
    std::ofstream file(path, std::ios::app);
    file << ToAscii(Join(textArray));
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    file.close();
    if (!file) Fail("Cannot write {}", path);
    return true;
}

bool CSVWriter::SaveCSVUTF8(const CSVTable& textArray, const std::string& fileName, bool appendExtension) {
    ReplaceFile(PathOf(fileName, appendExtension), Join(textArray));
    return true;
}

} // namespace Venmora
