// SPDX-License-Identifier: GPL-3.0-or-later
// The blanks around the texts of the boxes, and lists of words, as the
// copy, the printed page and the measurement's entries read and write them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velunka::text {

// What the boxes may hold around their text.
inline constexpr std::string_view Blanks = " \t";

inline bool HoldsMoreThanBlanks(std::string_view text)
{
    return text.find_first_not_of(Blanks) != std::string_view::npos;
}

// Without any of `characters` at the end.
inline std::string TrimmedEnd(std::string_view text, std::string_view characters)
{
    const std::size_t end = text.find_last_not_of(characters);
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// Without blanks at either end.
inline std::string Trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(Blanks);
    return start == std::string_view::npos ? std::string() : TrimmedEnd(text.substr(start), Blanks);
}

// "c1, c2, ct" from {"c1", "c2", "ct"} and ", ".
inline std::string Joined(const std::vector<std::string>& words, std::string_view separator)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : std::string(separator)) + word;
    return text;
}

}  // namespace velunka::text
