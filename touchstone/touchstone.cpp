// SPDX-License-Identifier: GPL-3.0-or-later
// The file format as the IBIS Open Forum publishes it: Touchstone version 1.1
// (EIA/IBIS Open Forum, 2002) and version 2.0 (IBIS Open Forum, 2009), with
// the 2.1 revision (2024) for its version number. Only one-port files are read.
#include "touchstone/touchstone.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velunka {

namespace {

enum class Parameter { S, Y, Z };
enum class Format { RI, MA, DB };

// The option line's settings, with the defaults of version 1.
struct Options {
    double unit = 1e9;  // GHz
    Parameter parameter = Parameter::S;
    Format format = Format::MA;
    double reference = 50;
};

// One blank-separated token with its line.
struct Token {
    std::string_view text;
    int line;
};

struct Failure {
    TouchstoneError error;
};

[[noreturn]] void fail(TouchstoneErrorKind kind, int line, std::string_view detail = {}, std::size_t count = 0)
{
    throw Failure{{kind, line, std::string(detail), count}};
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::vector<std::string_view> tokensOf(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        if (i > start)
            tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

// A finite number in the C locale's notation, with an optional sign.
double numberOf(std::string_view text, int line)
{
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        fail(TouchstoneErrorKind::BadValue, line, text);
    return value;
}

Options readOptionLine(std::string_view rest, int line)
{
    Options options;
    const std::vector<std::string_view> tokens = tokensOf(rest);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string token = lowered(tokens[i]);
        if (token == "hz" || token == "khz" || token == "mhz" || token == "ghz")
            options.unit = token == "hz" ? 1 : token == "khz" ? 1e3 : token == "mhz" ? 1e6 : 1e9;
        else if (token == "s")
            options.parameter = Parameter::S;
        else if (token == "y")
            options.parameter = Parameter::Y;
        else if (token == "z")
            options.parameter = Parameter::Z;
        else if (token == "g" || token == "h")
            fail(TouchstoneErrorKind::UnsupportedParameter, line, tokens[i]);
        else if (token == "ri" || token == "ma" || token == "db")
            options.format = token == "ri" ? Format::RI : token == "ma" ? Format::MA : Format::DB;
        else if (token == "r" && i + 1 < tokens.size()) {
            options.reference = numberOf(tokens[++i], line);
            if (!(options.reference > 0))
                fail(TouchstoneErrorKind::BadOption, line, tokens[i]);
        } else
            fail(TouchstoneErrorKind::BadOption, line, tokens[i]);
    }
    return options;
}

std::complex<double> valueOf(Format format, double a, double b)
{
    const double angle = b * std::numbers::pi / 180;
    switch (format) {
    case Format::RI:
        return {a, b};
    case Format::MA:
        return std::polar(a, angle);
    case Format::DB:
        return std::polar(std::pow(10.0, a / 20), angle);
    }
    return {};
}

// S11 of a value normalised to the reference (version 1) or in ohms and
// siemens (version 2, normalised here by dividing by R or multiplying).
std::complex<double> reflectionOf(Parameter parameter, std::complex<double> value)
{
    switch (parameter) {
    case Parameter::S:
        return value;
    case Parameter::Z:
        return (value - 1.0) / (value + 1.0);
    case Parameter::Y:
        return (1.0 - value) / (1.0 + value);
    }
    return {};
}

// The lines of the file without their comments, each with its number.
struct Line {
    std::string_view text;
    int number;
};

std::vector<Line> linesOf(std::string_view bytes)
{
    std::vector<Line> lines;
    int number = 0;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        ++number;
        std::string_view text = bytes.substr(start, end - start);
        if (const std::size_t bang = text.find('!'); bang != std::string_view::npos)
            text = text.substr(0, bang);
        while (!text.empty() && isBlank(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && isBlank(text.back()))
            text.remove_suffix(1);
        if (!text.empty())
            lines.push_back({text, number});
        start = end + 1;
    }
    return lines;
}

// The data, three tokens a point, into a sweep.
Sweep sweepOf(const std::vector<Token>& data, const Options& options, bool normalised)
{
    if (data.size() / 3 > MaxTouchstonePoints)
        fail(TouchstoneErrorKind::TooManyPoints, data[3 * MaxTouchstonePoints].line);
    if (data.size() % 3 != 0)
        fail(TouchstoneErrorKind::IncompleteData, data.back().line);
    Sweep sweep;
    sweep.reference = options.reference;
    const std::size_t points = data.size() / 3;
    sweep.frequencies.reserve(points);
    sweep.s11.reserve(points);
    for (std::size_t i = 0; i < points; ++i) {
        const Token& f = data[3 * i];
        const double frequency = numberOf(f.text, f.line) * options.unit;
        if (!std::isfinite(frequency) || frequency < 0)
            fail(TouchstoneErrorKind::BadValue, f.line, f.text);
        if (!sweep.frequencies.empty() && !(frequency > sweep.frequencies.back()))
            fail(TouchstoneErrorKind::NotIncreasing, f.line, f.text);
        std::complex<double> value = valueOf(options.format, numberOf(data[3 * i + 1].text, data[3 * i + 1].line),
                                             numberOf(data[3 * i + 2].text, data[3 * i + 2].line));
        if (!normalised)
            value = options.parameter == Parameter::Z ? value / options.reference
                    : options.parameter == Parameter::Y ? value * options.reference
                                                        : value;
        const std::complex<double> s11 = reflectionOf(options.parameter, value);
        if (!std::isfinite(s11.real()) || !std::isfinite(s11.imag()))
            fail(TouchstoneErrorKind::BadValue, data[3 * i + 2].line, data[3 * i + 2].text);
        sweep.frequencies.push_back(frequency);
        sweep.s11.push_back(s11);
    }
    if (points < MinTouchstonePoints)
        fail(TouchstoneErrorKind::TooFewPoints, 0, {}, points);
    return sweep;
}

void appendTokens(std::vector<Token>& data, const Line& line)
{
    for (const std::string_view token : tokensOf(line.text)) {
        data.push_back({token, line.number});
        // Enough to know that there are too many: stop collecting.
        if (data.size() > 3 * MaxTouchstonePoints + 3)
            fail(TouchstoneErrorKind::TooManyPoints, line.number);
    }
}

Sweep readVersion1(const std::vector<Line>& lines, int portsOfName)
{
    if (portsOfName > 1)
        fail(TouchstoneErrorKind::TooManyPorts, 0, {}, static_cast<std::size_t>(portsOfName));
    std::optional<Options> options;
    std::vector<Token> data;
    for (const Line& line : lines) {
        if (line.text.front() == '#') {
            if (!options)
                options = readOptionLine(line.text.substr(1), line.number);
        } else if (!options || line.text.front() == '[')
            fail(TouchstoneErrorKind::NotTouchstone, line.number);
        else
            appendTokens(data, line);
    }
    if (portsOfName != 1)
        fail(TouchstoneErrorKind::NotTouchstone, 0, "name");
    if (!options)
        fail(TouchstoneErrorKind::NotTouchstone, 0);
    return sweepOf(data, *options, true);
}

// A keyword line "[Name] rest": the name in lower case, and the rest.
struct Keyword {
    std::string name;
    std::string_view rest;
};

std::optional<Keyword> keywordOf(std::string_view text)
{
    if (text.front() != '[')
        return std::nullopt;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos)
        return Keyword{lowered(text), {}};
    std::string_view rest = text.substr(close + 1);
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    return Keyword{lowered(text.substr(0, close + 1)), rest};
}

// A keyword's single value: on its own line, or else on the next line.
std::string_view keywordValue(const Keyword& keyword, const std::vector<Line>& lines, std::size_t& i)
{
    std::vector<std::string_view> tokens = tokensOf(keyword.rest);
    if (tokens.empty() && i + 1 < lines.size() && lines[i + 1].text.front() != '[' && lines[i + 1].text.front() != '#')
        tokens = tokensOf(lines[++i].text);
    if (tokens.size() != 1)
        fail(TouchstoneErrorKind::BadKeyword, lines[i].number, keyword.name);
    return tokens.front();
}

std::size_t countOf(std::string_view text, int line, const std::string& keyword)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        fail(TouchstoneErrorKind::BadKeyword, line, keyword);
    return value;
}

Sweep readVersion2(const std::vector<Line>& lines)
{
    Options options;
    bool optionLineSeen = false;
    std::optional<std::size_t> ports;
    std::optional<std::size_t> frequencies;
    int frequenciesLine = 0;
    std::optional<double> reference;
    bool inData = false;
    bool ended = false;
    std::vector<Token> data;
    for (std::size_t i = 1; i < lines.size() && !ended; ++i) {
        const Line& line = lines[i];
        if (line.text.front() == '#') {
            if (!optionLineSeen)
                options = readOptionLine(line.text.substr(1), line.number);
            optionLineSeen = true;
            continue;
        }
        const std::optional<Keyword> keyword = keywordOf(line.text);
        if (!keyword) {
            if (!inData)
                fail(TouchstoneErrorKind::NotTouchstone, line.number);
            appendTokens(data, line);
            continue;
        }
        inData = false;
        const std::string& name = keyword->name;
        if (name == "[number of ports]") {
            ports = countOf(keywordValue(*keyword, lines, i), line.number, name);
            if (*ports > 1)
                fail(TouchstoneErrorKind::TooManyPorts, line.number, {}, *ports);
            if (*ports < 1)
                fail(TouchstoneErrorKind::BadKeyword, line.number, name);
        } else if (name == "[number of frequencies]") {
            frequencies = countOf(keywordValue(*keyword, lines, i), line.number, name);
            frequenciesLine = line.number;
        } else if (name == "[reference]") {
            reference = numberOf(keywordValue(*keyword, lines, i), line.number);
            if (!(*reference > 0))
                fail(TouchstoneErrorKind::BadKeyword, line.number, name);
        } else if (name == "[network data]") {
            if (!ports)
                fail(TouchstoneErrorKind::BadKeyword, line.number, name);
            inData = true;
        } else if (name == "[end]") {
            ended = true;
        } else if (name == "[begin information]") {
            while (i + 1 < lines.size() && lowered(lines[i + 1].text).rfind("[end information]", 0) != 0)
                ++i;
            ++i;
        } else if (name != "[two-port data order]" && name != "[matrix format]" && name != "[number of noise frequencies]"
                   && name != "[noise data]")
            fail(TouchstoneErrorKind::BadKeyword, line.number, name);
    }
    if (!ports)
        fail(TouchstoneErrorKind::BadKeyword, 0, "[number of ports]");
    if (!frequencies)
        fail(TouchstoneErrorKind::BadKeyword, 0, "[number of frequencies]");
    if (reference)
        options.reference = *reference;
    Sweep sweep = sweepOf(data, options, false);
    if (sweep.frequencies.size() != *frequencies)
        fail(TouchstoneErrorKind::CountMismatch, frequenciesLine, std::to_string(*frequencies),
             sweep.frequencies.size());
    return sweep;
}

bool isVersion2(const std::vector<Line>& lines)
{
    if (lines.empty())
        return false;
    const std::optional<Keyword> keyword = keywordOf(lines.front().text);
    return keyword && keyword->name == "[version]";
}

void checkVersion(const std::vector<Line>& lines)
{
    const Keyword keyword = *keywordOf(lines.front().text);
    const std::vector<std::string_view> tokens = tokensOf(keyword.rest);
    if (tokens.size() != 1 || (tokens.front() != "2.0" && tokens.front() != "2.1"))
        fail(TouchstoneErrorKind::BadKeyword, lines.front().number, "[version]");
}

}  // namespace

int TouchstonePortsOfName(std::string_view fileName)
{
    const std::string name = lowered(fileName);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.size() < dot + 4 || name[dot + 1] != 's' || name.back() != 'p')
        return 0;
    const std::string_view digits = std::string_view(name).substr(dot + 2, name.size() - dot - 3);
    int ports = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ports);
    if (error != std::errc() || end != digits.data() + digits.size() || ports < 1 || digits.front() == '0')
        return 0;
    return ports;
}

TouchstoneResult ParseTouchstone(std::string_view bytes, int portsOfName)
{
    try {
        if (bytes.size() > MaxTouchstoneBytes)
            fail(TouchstoneErrorKind::TooLarge, 0);
        // Some Windows programs begin their text files with UTF-8's byte order mark.
        constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
        if (bytes.starts_with(ByteOrderMark))
            bytes.remove_prefix(ByteOrderMark.size());
        const std::vector<Line> lines = linesOf(bytes);
        if (isVersion2(lines)) {
            checkVersion(lines);
            return readVersion2(lines);
        }
        return readVersion1(lines, portsOfName);
    } catch (const Failure& failure) {
        return failure.error;
    }
}

TouchstoneResult ReadTouchstoneFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return TouchstoneError{TouchstoneErrorKind::CannotOpen, 0, std::strerror(errno)};
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return TouchstoneError{TouchstoneErrorKind::NotRegularFile, 0, {}};
    }
    std::string bytes;
    bytes.resize(MaxTouchstoneBytes + 1);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const std::string reason = std::strerror(errno);
            ::close(fd);
            return TouchstoneError{TouchstoneErrorKind::CannotOpen, 0, reason};
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(filled);
    const std::size_t slash = path.rfind('/');
    return ParseTouchstone(bytes, TouchstonePortsOfName(slash == std::string::npos ? path : path.substr(slash + 1)));
}

}  // namespace velunka
