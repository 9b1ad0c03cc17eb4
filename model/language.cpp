// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/language.h"

namespace velunka {

std::string FillText(std::string_view textTemplate, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    text.reserve(textTemplate.size());
    for (std::size_t i = 0; i < textTemplate.size(); ++i) {
        const char c = textTemplate[i];
        const bool placeholder = c == '%' && i + 1 < textTemplate.size() && textTemplate[i + 1] >= '1'
                                 && textTemplate[i + 1] <= '9';
        const auto index = placeholder ? static_cast<std::size_t>(textTemplate[i + 1] - '1') : 0;
        if (placeholder && index < arguments.size()) {
            text += *(arguments.begin() + index);
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace velunka
