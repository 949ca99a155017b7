// Splitting a fuzz input into its header and the typed texts.
#include "tests/fuzz/fuzz_case.h"

#include <cstdio>

namespace wexmoor::fuzz {

namespace {

std::vector<std::string_view> linesOf(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The header character at the index as a digit modulo the count; any byte counts.
int digit(std::string_view header, std::size_t index, int count) {
  const char c = index < header.size() ? header[index] : '0';
  return static_cast<std::uint8_t>(c - '0') % count;
}

}  // namespace

FuzzCase caseFromBytes(std::string_view bytes) {
  const std::vector<std::string_view> lines = linesOf(bytes);
  const std::string_view header = lines.empty() ? std::string_view() : lines.front();

  FuzzCase fuzzCase;
  fuzzCase.calculator = static_cast<Calculator>(digit(header, 0, 4));
  fuzzCase.options = static_cast<std::uint8_t>(digit(header, 1, 256));
  const int diameter = digit(header, 2, 10);
  fuzzCase.diameter = diameter == 9 ? -1 : diameter;
  for (std::size_t i = 1; i < lines.size(); ++i) fuzzCase.texts.emplace_back(lines[i]);
  return fuzzCase;
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c >= ' ' && c <= '~') {
      out += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
      out += escape;
    }
  }
  return out + "\"";
}

}  // namespace wexmoor::fuzz
