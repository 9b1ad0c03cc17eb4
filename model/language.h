// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the program speaks, and how the Qt-free libraries hold
// their texts.
//
// The window translates with Qt (tr() and translations/velunka_en.ts). A
// library without Qt names each of its texts instead:
//
//   enum class SolveText : std::uint8_t { BadDataMessage, BadDataTitle, Count };
//   inline constexpr TextTable<SolveText> HungarianSolveTexts{{
//       {SolveText::BadDataMessage, "Az adatok nem megfelelőek !"}, ...}};
//   inline constexpr TextTable<SolveText> EnglishSolveTexts{{ ... }};
//   static_assert(IsCompleteTable(HungarianSolveTexts) && IsCompleteTable(EnglishSolveTexts));
//
// - One complete table per language, one row per key, in the order of the
//   enum; the Hungarian texts are the design's own, byte for byte.
// - Every row is a whole sentence or a whole caption. Numbers and names go
//   in through numbered placeholders (%1, %2, ... in any order the language
//   wants: FillText), never by gluing fragments together, since neither the
//   word order nor Hungarian suffixes ("%1 MHz-en", "a(z) „%1”") survive a
//   translation piece by piece.
// - The language comes from the caller, never from the environment: the
//   window chooses it once (ui/language.h) and hands it on, to the solve
//   command as WindowServices::language().
// - A test compares the tables of each library (tests/model/test_texts.cpp,
//   a row per library): the same keys, and the same placeholders in every
//   row of both.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace velunka {

enum class Language : std::uint8_t { Hungarian, English };

inline constexpr std::array<Language, 2> Languages{Language::Hungarian, Language::English};

template <typename Key>
struct TextRow {
    Key key;
    std::string_view text;
};

// The texts of one library in one language, a row per key of `Key`, whose
// last enumerator `Count` counts them.
template <typename Key>
using TextTable = std::array<TextRow<Key>, static_cast<std::size_t>(Key::Count)>;

// Every key once, in the enum's order.
template <typename Key>
constexpr bool IsCompleteTable(const TextTable<Key>& table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].key) != i || table[i].text.empty())
            return false;
    }
    return true;
}

template <typename Key>
constexpr std::string_view TextOf(const TextTable<Key>& table, Key key)
{
    return table[static_cast<std::size_t>(key)].text;
}

// The template with %1 .. %9 replaced by the arguments; a placeholder
// without an argument, and "%" before anything else, stay as they are.
std::string FillText(std::string_view textTemplate, std::initializer_list<std::string_view> arguments);

}  // namespace velunka
