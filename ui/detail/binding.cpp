// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/detail/binding.h"

#include "ui/detail/accessibility.h"
#include "ui/detail/layout.h"
#include "ui/model_texts.h"

namespace velunka::detail {

namespace {

ModelLabel modelLabelOf(Control control)
{
    for (const ModelLabel label : ModelLabels) {
        if (label.label() == control)
            return label;
    }
    return ModelLabels.front();  // the model reports only the labels it holds
}

}  // namespace

ModelBinding::ModelBinding(FormModel& model, const ControlWidgets& widgets, QWidget& window)
    : QObject(&window), model_(model), widgets_(widgets), window_(window)
{
    for (const TextBox box : TextBoxes)
        showText(box);
    for (const ModelLabel label : ModelLabels) {
        showCaption(label);
        showForeColour(label.label());
    }
    showForeColour(Text1(5));
    for (const CheckBox box : CheckBoxes)
        showCheck(box);
    showOption();
    model_.setChangeListener([this](FieldChange change) { show(change); });
    connectWidgets();
}

// Each write compares first, so that a widget and the model never echo a
// change back and forth, and typing keeps its cursor and selection.
void ModelBinding::connectWidgets()
{
    for (const TextBox box : TextBoxes) {
        connect(widgets_.box(box), &QLineEdit::textChanged, this, [this, box](const QString& text) {
            std::string value = text.toStdString();
            if (model_.text(box) != value)
                model_.setText(box, std::move(value));
        });
    }
    for (const CheckBox box : CheckBoxes) {
        connect(widgets_.checkBox(box), &QCheckBox::toggled, this, [this, box](bool ticked) {
            if ((model_.check(box) == 1) != ticked)
                model_.setCheck(box, ticked);
        });
    }
    for (const OptionButton option : OptionButtons) {
        const int number = static_cast<int>(option.ordinal()) + 1;
        connect(widgets_.option(option), &QRadioButton::toggled, this, [this, number](bool selected) {
            if (selected && model_.selectedOption() != number)
                model_.selectOption(number);
        });
    }
}

void ModelBinding::show(const FieldChange& change)
{
    switch (change.property) {
    case Property::Text:
        showText(TextBox{*change.control});
        break;
    case Property::Caption:
        showCaption(modelLabelOf(*change.control));
        break;
    case Property::ForeColour:
        showForeColour(*change.control);
        break;
    case Property::Value:
        if (change.control->kind() == ControlKind::CheckBox)
            showCheck(CheckBox{*change.control});
        else
            showOption();
        break;
    case Property::CoilMode:
        break;  // shown by the captions that follow it
    }
}

void ModelBinding::showText(TextBox box)
{
    const QString text = QString::fromStdString(model_.text(box));
    if (widgets_.box(box)->text() != text)
        widgets_.box(box)->setText(text);
}

// What assistive technology tells of the boxes follows their captions.
void ModelBinding::showCaption(ModelLabel label)
{
    const QString caption = ModelText(model_.caption(label));
    QLabel* widget = widgets_.label(label.label());
    if (widget->text() == caption)
        return;
    const QString before = widget->text();
    widget->setText(caption);
    followCaption(widgets_, widget, before);
}

void ModelBinding::showForeColour(Control control)
{
    const Colour colour = control == Text1(5) ? model_.text15ForeColour() : model_.foreColour(modelLabelOf(control));
    setForeColour(widgets_.widget(control), toQColor(colour, window_.palette()));
}

void ModelBinding::showCheck(CheckBox box)
{
    const bool ticked = model_.check(box) == 1;
    if (widgets_.checkBox(box)->isChecked() != ticked)
        widgets_.checkBox(box)->setChecked(ticked);
}

// Only the selected option takes the Tab focus.
void ModelBinding::showOption()
{
    QRadioButton* selected = widgets_.option(OptionOfNumber(model_.selectedOption()));
    if (!selected->isChecked())
        selected->setChecked(true);
    for (const OptionButton option : OptionButtons) {
        QRadioButton* button = widgets_.option(option);
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

}  // namespace velunka::detail
