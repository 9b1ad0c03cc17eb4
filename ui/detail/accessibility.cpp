// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/detail/accessibility.h"

#include "ui/detail/box_captions.h"
#include "ui/detail/clickable_label.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QAccessible>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

namespace velunka::detail {
namespace {

// Hungarian, translated when set.
struct FixedTexts {
    Control control;
    const char* name;
    const char* description;
};

constexpr FixedTexts FixedControlTexts[] = {
    {Check1, QT_TRANSLATE_NOOP("Accessibility", "c1 bekapcsolva"), ""},
    {Check2, QT_TRANSLATE_NOOP("Accessibility", "c2 bekapcsolva"), ""},
    {Check3, QT_TRANSLATE_NOOP("Accessibility", "ct bekapcsolva"), ""},
    {Frame1, QT_TRANSLATE_NOOP("Accessibility", "Sávválasztás"), ""},
    {Image1, QT_TRANSLATE_NOOP("Accessibility", "Tekercsméretek és sávtáblázat"),
     QT_TRANSLATE_NOOP("Accessibility",
                       "Bal oldalt egy légmagos tekercs rajza a tekercs hosszával (L) és a tekercstest átmérőjével (D), "
                       "és a tanács: a tekercs jósági tényezője (Q) akkor a legjobb, ha L/D 0,2 és 1,4 közé esik. "
                       "Jobb oldalt az öt amatőrsáv: 80 m: 3,5–3,8 MHz, 40 m: 7,0–7,1 MHz, 20 m: 14,0–14,35 MHz, "
                       "15 m: 21,0–21,45 MHz, 10 m: 28,0–29,7 MHz.")},
    {Image2, QT_TRANSLATE_NOOP("Accessibility", "A kondenzátorhálózat kapcsolási rajza"),
     QT_TRANSLATE_NOOP("Accessibility",
                       "A cf forgókondenzátorral párhuzamosan kapcsolódik a c1, a kettővel sorosan a c2, "
                       "az egész hálózattal párhuzamosan pedig a ct trimmer; a hálózat két kivezetése bal oldalt van.")},
};

// The captions that act when clicked, the keys that press them from any
// control of the window, and what a press does, in words.
struct CaptionAction {
    Label caption;
    QKeyCombination keys;
    const char* does;
};

constexpr CaptionAction CaptionActions[] = {
    {Label1, Qt::ALT | Qt::Key_N,
     QT_TRANSLATE_NOOP("Accessibility", "Váltás a menetszám és az induktivitás megadása között")},
    {Label2, Qt::ALT | Qt::Key_D,
     QT_TRANSLATE_NOOP("Accessibility", "A huzalátmérő növelése 0,1 mm-rel")},
};

// The units as the unit captions show them, in the words a screen reader
// speaks well.
struct SpokenUnit {
    const char* shown;
    const char* spoken;
};

constexpr SpokenUnit SpokenUnits[] = {
    {"mm", QT_TRANSLATE_NOOP("Accessibility", "milliméter")},
    {"cm", QT_TRANSLATE_NOOP("Accessibility", "centiméter")},
    {"uH", QT_TRANSLATE_NOOP("Accessibility", "mikrohenry")},
    {"pF", QT_TRANSLATE_NOOP("Accessibility", "pikofarad")},
    {"MHz", QT_TRANSLATE_NOOP("Accessibility", "megahertz")},
};

QString translated(const char* hungarian)
{
    return QCoreApplication::translate("Accessibility", hungarian);
}

// "Huzalátmérő (d) = " is announced as "Huzalátmérő (d)".
QString trimmedCaption(const QString& caption)
{
    qsizetype end = caption.size();
    while (end > 0 && (caption[end - 1] == u' ' || caption[end - 1] == u'='))
        --end;
    return caption.first(end).trimmed();
}

// Nothing for a blank unit caption.
QString spokenUnit(const QString& caption)
{
    const QString shown = caption.trimmed();
    for (const SpokenUnit& unit : SpokenUnits) {
        if (shown == QLatin1String(unit.shown))
            return translated(unit.spoken);
    }
    return shown;
}

// The unit, then the tooltip's lines.
QString boxDescription(const QLineEdit* box, const QLabel* unit)
{
    QStringList lines;
    if (const QString spoken = spokenUnit(unit->text()); !spoken.isEmpty())
        lines << spoken;
    if (const QString tip = box->toolTip(); !tip.isEmpty())
        lines << tip;
    return lines.join(u'\n');
}

// Setting a text tells assistive technology that it changed: only when it did.
void setAccessibleNameIfChanged(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void setAccessibleDescriptionIfChanged(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

// Every box's name and description as its caption, unit and tooltip read now.
void describeBoxes(const ControlWidgets& widgets)
{
    for (const BoxCaption& row : BoxCaptions) {
        QString name = trimmedCaption(widgets.label(row.caption)->text());
        if (row.spanEnd)
            name += QStringLiteral(", ") + translated(row.spanEnd);
        QLineEdit* box = widgets.box(row.box);
        setAccessibleNameIfChanged(box, name);
        setAccessibleDescriptionIfChanged(box, boxDescription(box, widgets.label(row.unit)));
    }
}

// Qt reads a tooltip as the description only while the description is
// empty; this keeps the boxes' descriptions in step with their tooltips,
// whoever sets them.
class TooltipFollower : public QObject {
public:
    TooltipFollower(const ControlWidgets& widgets, QObject* parent) : QObject(parent), widgets_(widgets)
    {
        for (const BoxCaption& row : BoxCaptions)
            widgets_.box(row.box)->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange)
            describeBoxes(widgets_);
        return false;
    }

private:
    const ControlWidgets& widgets_;
};

void setFixedTexts(const ControlWidgets& widgets)
{
    for (const FixedTexts& texts : FixedControlTexts) {
        QWidget* widget = widgets.widget(texts.control);
        widget->setAccessibleName(translated(texts.name));
        widget->setAccessibleDescription(*texts.description ? translated(texts.description) : QString());
    }
}

// The caption keeps its name, the caption itself; its description names the keys.
void setUpCaptionActions(const ControlWidgets& widgets)
{
    for (const CaptionAction& action : CaptionActions) {
        auto* label = static_cast<ClickableLabel*>(widgets.label(action.caption));
        const QKeySequence keys(action.keys);
        const QString does = translated(action.does);
        label->setAction(does, keys);
        label->setAccessibleDescription(
            QCoreApplication::translate("Accessibility", "%1; gyorsbillentyű: %2")
                .arg(does, keys.toString(QKeySequence::PortableText)));
    }
}

}  // namespace

void setUpAccessibility(const ControlWidgets& widgets, QWidget& window)
{
    setFixedTexts(widgets);
    setUpCaptionActions(widgets);
    describeBoxes(widgets);
    new TooltipFollower(widgets, &window);
}

void followCaption(const ControlWidgets& widgets, QLabel* caption, const QString& before)
{
    describeBoxes(widgets);
    const bool blank = isBlankCaption(caption->text());
    if (blank != isBlankCaption(before)) {
        QAccessibleEvent event(caption, blank ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}

bool isBlankCaption(const QString& caption)
{
    return caption.trimmed().isEmpty();
}

}  // namespace velunka::detail
