// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/form_actions.h"

#include "events/as_built_curve.h"
#include "events/as_built_hint.h"
#include "events/events.h"
#include "model/form_model.h"
#include "physics/as_built.h"
#include "numtext/number_text.h"
#include "tests/recording_window.h"

#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace velunka::fuzz {

namespace {

// Which text boxes an event may write, one bit per text box by its ordinal
// in TextBoxes.
using BoxSet = std::uint16_t;
static_assert(TextBoxCount <= 16);
constexpr BoxSet bit(std::size_t ordinal) { return static_cast<BoxSet>(1u << ordinal); }
constexpr BoxSet AllBoxes = static_cast<BoxSet>(bit(TextBoxCount) - 1);
constexpr BoxSet NoBoxes = 0;
constexpr BoxSet boxSet(std::initializer_list<TextBox> boxes)
{
    BoxSet set = NoBoxes;
    for (const TextBox box : boxes)
        set |= bit(box.ordinal());
    return set;
}

// What a handler may do besides keeping the rules that every event keeps.
struct Allowed {
    BoxSet writes = NoBoxes;
    bool message = false;  // the band-spread design's message box
    int endRequests = 0;
};

constexpr BoxSet LoadWrites = boxSet({Text1(1)});
constexpr BoxSet ModeSwitchWrites = boxSet({Text1(0), Text1(3), Text1(4), Text1(5)});
constexpr BoxSet WireStepWrites = boxSet({Text1(1)});
// While Check9 is clear there is no band-spread design, so "Megoldás" leaves
// the coil inputs and c1, c2 and ct alone.
constexpr BoxSet SolveWrites = boxSet({Text1(3), Text1(4), Text1(5), Text1(6), Text1(7), Text2(1), Text2(2),
                                       Text3, Text4});

constexpr std::string_view BandSpreadMessage = "Az adatok nem megfelelőek !";
constexpr std::string_view BandSpreadTitle = "Rossz adat!";

constexpr std::size_t LongTextUnit = 160;

// More ticks than this on an axis of the tuning curve is a fault of the axis.
constexpr std::size_t MostTicks = 30;

// The letters a to o pick the text boxes in the registry's order, Text1(0)
// to Text4.
TextBox textBox(std::uint8_t byte)
{
    const int fromA = (byte - 'a') % TextBoxCount;
    return TextBoxes[static_cast<std::size_t>(fromA < 0 ? fromA + TextBoxCount : fromA)];
}

// The check box whose name ends in the byte's digit ("c9": Check9).
CheckBox checkBox(std::uint8_t byte)
{
    for (const CheckBox box : CheckBoxes)
        if (box.name().back() == static_cast<char>(byte))
            return box;
    return CheckBoxes[byte % CheckBoxes.size()];
}

int option(std::uint8_t byte)
{
    const int fromOne = (byte - '1') % OptionCount;
    return (fromOne < 0 ? fromOne + OptionCount : fromOne) + 1;
}

// A text for a message: long ones cut, so that the report stays readable.
std::string quoted(const std::string& text)
{
    constexpr std::size_t Shown = 60;
    if (text.size() <= Shown)
        return '"' + text + '"';
    return '"' + text.substr(0, Shown) + "\"... (" + std::to_string(text.size()) + " characters)";
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> input) : input_(input) {}

    bool atEnd() const { return position_ >= input_.size(); }
    // The next byte; 0 past the end.
    std::uint8_t next() { return atEnd() ? std::uint8_t{0} : input_[position_++]; }
    // The bytes up to the next line feed, which is consumed, or to the end.
    std::string line()
    {
        std::string text;
        while (!atEnd() && input_[position_] != '\n')
            text += static_cast<char>(input_[position_++]);
        next();
        return text;
    }

private:
    std::span<const std::uint8_t> input_;
    std::size_t position_ = 0;
};

// The form, the window's services and the rules that hold after every event.
class Player {
public:
    explicit Player(std::string separator) : separator_(std::move(separator)) {}

    bool goesOn() const { return !finding_ && window_.endRequests == 0; }
    std::optional<std::string> finding() const { return finding_; }

    void load()
    {
        handle("load", {.writes = LoadWrites}, [&] { OnLoad(form_, separator_); });
    }
    void type(TextBox box, std::string text)
    {
        userEvent("typing into " + box.name(), bit(box.ordinal()), [&] { form_.setText(box, std::move(text)); });
    }
    void tick(CheckBox box)
    {
        userEvent("a click on " + box.name(), NoBoxes, [&] { form_.setCheck(box, form_.check(box) == 0); });
    }
    void selectOption(int number)
    {
        userEvent("band option " + std::to_string(number), NoBoxes, [&] { form_.selectOption(number); });
    }
    void modeSwitch()
    {
        const std::int16_t before = form_.coilMode();
        handle("mode switch", {.writes = ModeSwitchWrites}, [&] { OnModeSwitch(form_); });
        if (goesOn() && form_.coilMode() == before)
            report("mode switch", "CoilMode did not change");
    }
    void wireStep()
    {
        handle("wire-diameter step", {.writes = WireStepWrites}, [&] { OnWireStep(form_, separator_); });
    }
    void clear()
    {
        handle("Törlés", {.writes = AllBoxes}, [&] { OnClear(form_, separator_); });
    }
    void solve()
    {
        const bool bandSpread = form_.check(Check9) == 1;
        SolveReport press;
        handle("Megoldás", {.writes = bandSpread ? AllBoxes : SolveWrites, .message = bandSpread},
               [&] { press = OnSolve(form_, window_, separator_); });
        if (goesOn())
            checkWhatThePressTells(press);
    }
    void end()
    {
        handle("Vége", {.endRequests = 1}, [&] { OnEnd(window_); });
    }

private:
    using Texts = std::array<std::string, TextBoxCount>;

    Texts texts() const
    {
        Texts all;
        for (const TextBox box : TextBoxes)
            all[box.ordinal()] = form_.text(box);
        return all;
    }

    // An event of the user: only the box typed into may change, and it may
    // hold any text.
    template <typename Action>
    void userEvent(const std::string& name, BoxSet writes, Action action)
    {
        ++events_;
        const Texts before = texts();
        action();
        checkWrites(name, before, writes, false);
        checkState(name);
    }

    // A handler: it writes only the boxes it may, and only texts the program's
    // own number formatting makes; it shows a message only where allowed and
    // asks the program to end only when it is "Vége".
    template <typename Handler>
    void handle(const std::string& name, Allowed allowed, Handler handler)
    {
        ++events_;
        const Texts before = texts();
        const std::size_t messagesBefore = window_.messages.size();
        handler();
        checkWrites(name, before, allowed.writes, true);
        checkMessages(name, messagesBefore, allowed.message);
        if (window_.endRequests != allowed.endRequests)
            report(name, std::to_string(window_.endRequests) + " requests to end the program");
        checkState(name);
    }

    void checkWrites(const std::string& event, const Texts& before, BoxSet writes, bool byHandler)
    {
        for (const TextBox box : TextBoxes) {
            const std::string& text = form_.text(box);
            if (text == before[box.ordinal()])
                continue;
            if ((writes & bit(box.ordinal())) == 0)
                report(event, "wrote " + quoted(text) + " into " + box.name() + ", which it must not write");
            else if (byHandler && !text.empty() && !IsDisplayText(text, separator_))
                report(event, "wrote " + quoted(text) + " into " + box.name() +
                                  ", which is no number text the program writes");
        }
    }

    void checkMessages(const std::string& event, std::size_t before, bool allowed)
    {
        for (std::size_t i = before; i < window_.messages.size(); ++i) {
            const auto& message = window_.messages[i];
            if (!allowed)
                report(event, "showed a message box");
            else if (message.text != BandSpreadMessage || message.title != BandSpreadTitle)
                report(event, "showed the message " + quoted(message.text) + " titled " + quoted(message.title));
        }
    }

    void checkState(const std::string& event)
    {
        const std::int16_t mode = form_.coilMode();
        if (mode != TurnsGiven && mode != InductanceGiven)
            report(event, "CoilMode is " + std::to_string(mode));
        int selected = 0;
        for (int number = 1; number <= OptionCount; ++number)
            selected += form_.option(number) ? 1 : 0;
        if (selected != 1)
            report(event, std::to_string(selected) + " band options are selected");
        for (const CheckBox box : CheckBoxes)
            if (form_.check(box) != 0 && form_.check(box) != 1)
                report(event, box.name() + " holds " + std::to_string(form_.check(box)));
        checkCaptions(event, mode == InductanceGiven);
    }

    // The captions name what Text1(0) and Text1(3) hold in the current mode.
    void checkCaptions(const std::string& event, bool inductanceGiven)
    {
        const std::string_view input = inductanceGiven ? InductanceCaption : TurnsCaption;
        const std::string_view output = inductanceGiven ? TurnsCaption : InductanceCaption;
        const std::string_view inputUnit = inductanceGiven ? InductanceUnit : NoUnit;
        const std::string_view outputUnit = inductanceGiven ? NoUnit : InductanceUnit;
        if (form_.caption(Label1) != input || form_.caption(Label4) != output ||
            form_.caption(Label5(7)) != inputUnit || form_.caption(Label5(13)) != outputUnit)
            report(event, "the captions do not match CoilMode " + std::to_string(form_.coilMode()));
    }

    // What the window shows of a press besides its boxes: the tooltips, the
    // copy, the as-built listing and the tuning curve hold no "inf" or "nan",
    // and the curve has finite points and a few round ticks on each axis.
    void checkWhatThePressTells(const SolveReport& press)
    {
        std::vector<std::string> texts{AsBuiltListing(AsBuiltOf(press))};
        for (const Language language : Languages) {
            for (std::string text :
                 {CoilTooltip(press, language, separator_), TuningRangeTooltip(press, language, separator_),
                  BandCapacitorTooltip(press, language, separator_), AsBuiltCopyText(press, language, separator_)})
                texts.push_back(std::move(text));
        }
        for (const std::string& text : texts) {
            if (saysNoNumber(text))
                return report("Megoldás", "a hint tells of a value that is no number: " + text);
        }
        const TuningCurve curve = BuiltTuningCurve(press);
        for (const CurvePoint& point : curve.points) {
            if (!std::isfinite(point.cf) || !std::isfinite(point.frequency))
                return report("Megoldás", "the tuning curve has a point that is no number");
        }
        if (curve.points.empty())
            return;
        const CurveAxes axes = AxesOf(curve);
        for (const Axis* axis : {&axes.cf, &axes.frequency}) {
            if (axis->ticks.size() < 2 || axis->ticks.size() > MostTicks)
                return report("Megoldás", "a tuning curve axis has " + std::to_string(axis->ticks.size()) + " ticks");
        }
    }

    // "inf" or "nan" standing as a word of its own, in any case.
    static bool saysNoNumber(std::string_view text)
    {
        const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
        for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
            std::string word(text.substr(i, 3));
            for (char& c : word)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const bool alone = (i == 0 || !letter(text[i - 1])) && (i + 3 == text.size() || !letter(text[i + 3]));
            if (alone && (word == "inf" || word == "nan"))
                return true;
        }
        return false;
    }

    void report(const std::string& event, const std::string& what)
    {
        if (!finding_)
            finding_ = "event " + std::to_string(events_) + " (" + event + ", under \"" + separator_ + "\"): " + what;
    }

    FormModel form_;
    test::RecordingWindow window_;
    std::string separator_;
    int events_ = 0;
    std::optional<std::string> finding_;
};

}  // namespace

bool IsDisplayText(std::string_view text, std::string_view decimalSeparator)
{
    if (text.empty())
        return false;
    std::string plain(text);
    if (const auto mark = plain.find(decimalSeparator); !decimalSeparator.empty() && mark != std::string::npos)
        plain.replace(mark, decimalSeparator.size(), ".");

    double value = 0;
    const char* const last = plain.data() + plain.size();
    const auto [end, error] = std::from_chars(plain.data(), last, value);
    if (end != last)
        return false;
    if (error == std::errc::result_out_of_range) {
        // Beyond the largest number: the largest, whose 15 digits round up,
        // is the only one that can show so. Below the smallest, none can.
        if (plain.find("E+") == std::string::npos)
            return false;
        value = std::copysign(std::numeric_limits<double>::max(), plain.front() == '-' ? -1.0 : 1.0);
    } else if (error != std::errc()) {
        return false;
    }
    return std::isfinite(value) && ToDisplayText(value, decimalSeparator) == text;
}

std::optional<std::string> PlayFormActions(std::span<const std::uint8_t> input)
{
    Reader in(input);
    const std::uint8_t first = in.next();
    const bool comma = first == ',' || (first != '.' && first % 2 == 0);
    Player player(comma ? "," : ".");
    player.load();
    while (!in.atEnd() && player.goesOn()) {
        switch (in.next()) {
        case 't': {
            const TextBox box = textBox(in.next());
            player.type(box, in.line());
            break;
        }
        case 'r': {
            const TextBox box = textBox(in.next());
            const std::size_t length = (in.next() % 64u + 1) * LongTextUnit;
            std::string piece = in.line();
            if (piece.empty())
                piece = " ";
            std::string text;
            while (text.size() < length)
                text += piece;
            player.type(box, std::move(text));
            break;
        }
        case 'c': player.tick(checkBox(in.next())); break;
        case 'o': player.selectOption(option(in.next())); break;
        case 'm': player.modeSwitch(); break;
        case 'w': player.wireStep(); break;
        case 'x': player.clear(); break;
        case 's': player.solve(); break;
        case 'e': player.end(); break;
        default: break;
        }
    }
    return player.finding();
}

}  // namespace velunka::fuzz
