// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/model_texts.h"

#include <QtCore/QCoreApplication>

#include <string>

namespace velunka {

namespace {

// The model's texts again, for lupdate to find them: they stay in the model
// byte for byte, and the window tests check that each has its translation.
[[maybe_unused]] constexpr const char* ModelTexts[] = {
    // model/form_model.h: the coil mode's captions
    QT_TRANSLATE_NOOP("Model", "Menetszám  (n)  ="),
    QT_TRANSLATE_NOOP("Model", "A tekercs induktivitása  ="),
    // model/bands.h: the band options and the band picture's lines
    QT_TRANSLATE_NOOP("Model", "3,5 MH  = 100 pF"),
    QT_TRANSLATE_NOOP("Model", "7 MHz = 50 pF"),
    QT_TRANSLATE_NOOP("Model", "14 MHz = 25 "),
    QT_TRANSLATE_NOOP("Model", "21 MHz = 17 pF"),
    QT_TRANSLATE_NOOP("Model", "28 MHz = 12 pF"),
    QT_TRANSLATE_NOOP("Model", "80 M = 3,5 - 3,8 MHz"),
    QT_TRANSLATE_NOOP("Model", "40 M = 7,0 - 7,1 MHz"),
    QT_TRANSLATE_NOOP("Model", "20 M = 14,0 - 14,35 MHz"),
    QT_TRANSLATE_NOOP("Model", "15 M = 21,0 - 21,45 MHz"),
    QT_TRANSLATE_NOOP("Model", "10 M = 28,0 - 29,7 MHz"),
};

}  // namespace

QString ModelText(std::string_view hungarian)
{
    return QCoreApplication::translate("Model", std::string(hungarian).c_str());
}

}  // namespace velunka
