// Splits the input both ways. The cells of a line, joined by commas, give the line back, and the quote-aware split
// parts a line exactly at the commas that an even number of double quotes follows.

#include "venmora/common/CSV.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

using namespace Venmora;

void Check(bool condition) {
    if (!condition) std::abort();
}

// A line ends at a carriage return, a line feed or both in that order; nothing follows the last one.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        lines.push_back(std::exchange(line, {}));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string Joined(const CSVRow& row) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) line += (i ? "," : "") + row[i];
    return line;
}

// The rule as it reads, one count for each comma.
size_t SeparatorsIn(std::string_view line) {
    size_t separators = 0;
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == ',' && std::count(line.begin() + static_cast<long>(i), line.end(), '"') % 2 == 0) ++separators;
    return separators;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t LongestChecked = 4096; // the rule as it reads takes a square of the length
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = Lines(text);
    const CSVTable plain = CSVReader::LoadCSV(text);
    const CSVTable quoted = CSVReader::LoadCSVRevice(text);
    Check(plain.size() == lines.size() && quoted.size() == lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        Check(Joined(plain[i]) == lines[i] && Joined(quoted[i]) == lines[i]);
        Check(plain[i].size() == static_cast<size_t>(std::ranges::count(lines[i], ',')) + 1);
        if (size <= LongestChecked) Check(quoted[i].size() == SeparatorsIn(lines[i]) + 1);
    }
    return 0;
}
