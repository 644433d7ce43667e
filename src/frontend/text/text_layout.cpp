/*
 * Breaks styled text into lines and places each piece in a box. splitAtoms() cuts the spans into
 * atoms, LineBuilder fills lines with them greedily, mergeRuns() joins a line's atoms into runs,
 * and layoutText() measures and aligns those runs. Atoms hold byte offsets into the spans' text
 * rather than copies, so the spans must stay unchanged until the runs are made.
 */
#include "frontend/text/text_layout.hpp"

#include <algorithm>
#include <deque>

#include "frontend/text/line_breaks.hpp"
#include "platform/text/utf8.hpp"

namespace mg {
namespace {

// The smallest unit a line may break around: a word with its trailing spaces, one
// ideograph with any closing punctuation, or a forced line break.
struct Atom {
    std::size_t span = 0;
    std::size_t begin = 0, end = 0;  // bytes of the span's text, trailing spaces included
    std::size_t contentEnd = 0;      // end without the trailing spaces
    bool breakBefore = true;         // a line may break just before this atom
    // The atom is the newline itself and has no text: begin, end and contentEnd are equal.
    bool hardBreak = false;
};

// Start stands for the beginning of the text, where no character has come before.
enum class Kind { Start, Letter, Space, Ideograph, Newline };

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

bool isIdeograph(char32_t c) {
    return line_breaks::breaksAroundCharacter(c) && !line_breaks::closesPhrase(c);
}

// Whether a line may break before c, coming after a character of kind last. Closing
// punctuation stays with what it closes.
bool breaksBefore(char32_t c, Kind last) {
    // After a space or a newline there is nothing for the mark to stay with, so it may begin an
    // atom.
    if (line_breaks::closesPhrase(c)) return last == Kind::Space || last == Kind::Newline;
    return isIdeograph(c) || last != Kind::Letter;
}

// The kind that the next character comes after; closing punctuation keeps the one before.
Kind kindAfter(char32_t c, Kind last) {
    if (isSpace(c)) return Kind::Space;
    if (isIdeograph(c)) return Kind::Ideograph;
    if (!line_breaks::closesPhrase(c)) return Kind::Letter;
    // In "a,b" the comma leaves Letter, so b stays attached; after an ideograph and a comma, b may
    // start a line.
    return last;
}

// "Hi " followed by an ideograph and a full stop of three bytes each gives two atoms: bytes 0 to 3
// with content up to 2, and bytes 3 to 9 with content up to 9.
std::vector<Atom> splitAtoms(std::span<const TextSpan> spans) {
    std::vector<Atom> atoms;
    // Carried from span to span, so a word whose style changes halfway is not broken there: its
    // second atom gets breakBefore false.
    Kind last = Kind::Start;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const std::string_view text = spans[s].text;
        bool open = false;  // the back atom belongs to this span and may grow
        std::size_t pos = 0;
        while (pos < text.size()) {
            const std::size_t at = pos;
            const char32_t c = utf8::next(text, pos);
            // A carriage return adds no atom and leaves last alone, so "\r\n" counts as one forced
            // break.
            if (c == U'\r') continue;
            if (c == U'\n') {
                atoms.push_back({s, at, at, at, true, true});
                open = false;
                last = Kind::Newline;
                continue;
            }
            const bool space = isSpace(c);
            const bool breakBefore = breaksBefore(c, last);
            // Spaces extend end but not contentEnd, which lets them be ignored when the atom is
            // tested for fit.
            if (open && (space || !breakBefore)) {
                atoms.back().end = pos;
                if (!space) atoms.back().contentEnd = pos;
            } else {
                // An atom that opens with a space has empty content until another character joins
                // it.
                atoms.push_back({s, at, pos, space ? at : pos, breakBefore, false});
                open = true;
            }
            last = kindAfter(c, last);
        }
    }
    return atoms;
}

// One atom per code point of a word too wide for a line of its own.
std::vector<Atom> splitIntoCharacters(std::span<const TextSpan> spans, std::span<const Atom> word) {
    std::vector<Atom> pieces;
    for (const Atom& atom : word) {
        const std::string_view text = spans[atom.span].text;
        std::size_t pos = atom.begin;
        while (pos < atom.end) {
            const std::size_t at = pos;
            const char32_t c = utf8::next(text, pos);
            const std::size_t contentEnd = isSpace(c) ? at : pos;
            if (isSpace(c) && !pieces.empty()) {
                pieces.back().end = pos;
                continue;
            }
            // Every piece allows a break before it, closing punctuation included, since the word
            // has to be divided somewhere.
            pieces.push_back({atom.span, at, pos, contentEnd, true, false});
        }
    }
    return pieces;
}

struct Line {
    std::vector<Atom> atoms;
    // Stored when a forced break ends the line, as such a line may have no atom to take a font
    // from.
    std::size_t breakSpan = 0;  // for the height of a line with no text
};

// Serves a single build(), which moves the finished lines out. It refers to the box, the measure
// and the spans without owning them.
class LineBuilder {
public:
    LineBuilder(std::span<const TextSpan> source, const TextBox& bounds, TextMeasure& metrics)
        : spans(source), box(bounds), measure(metrics) {}

    std::vector<Line> build(const std::vector<Atom>& atoms) {
        // A deque, because the pieces of a divided word go back to the front.
        std::deque<Atom> pending(atoms.begin(), atoms.end());
        bool endedWithBreak = false;
        while (!pending.empty()) {
            if (pending.front().hardBreak) {
                current.breakSpan = pending.front().span;
                pending.pop_front();
                finishLine();
                endedWithBreak = true;
                continue;
            }
            endedWithBreak = false;
            // Collects atoms that may not be separated, possibly from several spans, so that they
            // move to the next line together.
            std::vector<Atom> word{pending.front()};
            pending.pop_front();
            while (!pending.empty() && !pending.front().breakBefore && !pending.front().hardBreak) {
                word.push_back(pending.front());
                pending.pop_front();
            }
            // Trailing spaces may hang over the edge. In a box 100 wide with 60 used, a word of 38
            // plus a space of 5 still fits at 98; the width then becomes 103 and the next word
            // wraps.
            const float fit = fittingWidth(word);
            if (box.wrap && !current.atoms.empty() && width + fit > box.size.x) finishLine();
            // A word too wide for the box first moves to an empty line and only then is divided.
            // Requiring more than one code point ends the process: a single character wider than
            // the box is placed anyway instead of being split forever.
            if (box.wrap && current.atoms.empty() && fit > box.size.x && codePoints(word) > 1) {
                const auto characters = splitIntoCharacters(spans, word);
                pending.insert(pending.begin(), characters.begin(), characters.end());
                continue;
            }
            for (const Atom& atom : word) {
                width += fullWidth(atom);
                current.atoms.push_back(atom);
            }
        }
        // Text that ends in a newline gets one more, empty line.
        if (!current.atoms.empty() || endedWithBreak) finishLine();
        return std::move(lines);
    }

private:
    std::string_view text(const Atom& atom, std::size_t end) const {
        return spans[atom.span].text.substr(atom.begin, end - atom.begin);
    }
    float widthOf(const Atom& atom, std::size_t end) const {
        const TextSpan& span = spans[atom.span];
        return end > atom.begin ? measure.width(text(atom, end), span.size, span.bold) : 0.0f;
    }
    float fullWidth(const Atom& atom) const { return widthOf(atom, atom.end); }
    float fittingWidth(const std::vector<Atom>& word) const {
        float total = 0;
        // Spaces at the end of earlier atoms count, because more of the word follows them; only
        // the last atom's are left out.
        for (std::size_t i = 0; i + 1 < word.size(); ++i) total += fullWidth(word[i]);
        return total + widthOf(word.back(), word.back().contentEnd);
    }
    std::size_t codePoints(const std::vector<Atom>& word) const {
        std::size_t count = 0;
        for (const Atom& atom : word) {
            std::size_t pos = atom.begin;
            while (pos < atom.contentEnd) {
                utf8::next(spans[atom.span].text, pos);
                ++count;
            }
        }
        return count;
    }
    void finishLine() {
        lines.push_back(std::move(current));
        // Gives the moved-from line a defined empty state before the next atoms arrive.
        current = {};
        width = 0;
    }

    std::span<const TextSpan> spans;
    const TextBox& box;
    TextMeasure& measure;
    std::vector<Line> lines;
    Line current;
    float width = 0;
};

std::string_view trimTrailingSpaces(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Joins neighbouring atoms of one span into the runs drawn as one texture each.
std::vector<PlacedRun> mergeRuns(std::span<const TextSpan> spans, const Line& line) {
    std::vector<PlacedRun> runs;
    std::size_t i = 0;
    while (i < line.atoms.size()) {
        std::size_t j = i + 1;
        // Touching byte ranges mean the text can be taken as one slice. A gap, such as a skipped
        // carriage return, starts a new run.
        while (j < line.atoms.size() && line.atoms[j].span == line.atoms[i].span &&
               line.atoms[j].begin == line.atoms[j - 1].end)
            ++j;
        const std::size_t spanIndex = line.atoms[i].span;
        const TextSpan& span = spans[spanIndex];
        std::string_view text =
            span.text.substr(line.atoms[i].begin, line.atoms[j - 1].end - line.atoms[i].begin);
        // Only the run that ends the line loses its spaces, which would otherwise shift centred or
        // right-aligned text. Spaces in earlier runs keep the distance to the next one.
        if (j == line.atoms.size()) text = trimTrailingSpaces(text);
        if (!text.empty())
            runs.push_back({.text = std::string(text),
                            .span = spanIndex,
                            .size = span.size,
                            .bold = span.bold});
        i = j;
    }
    return runs;
}

}  // namespace

// Works in two passes, because vertical alignment needs the total height and horizontal alignment
// needs each line's full width before any run can get its final position.
TextLayout layoutText(std::span<const TextSpan> spans, const TextBox& box, TextMeasure& measure) {
    TextLayout layout;
    const std::vector<Line> lines = LineBuilder(spans, box, measure).build(splitAtoms(spans));
    struct Placed {
        std::vector<PlacedRun> runs;
        float width = 0, ascent = 0, height = 0;
    };
    std::vector<Placed> placed;
    float totalHeight = 0;
    for (const Line& line : lines) {
        Placed p;
        p.runs = mergeRuns(spans, line);
        LineMetrics tallest;
        // A blank line still takes up height, measured with the font of the span that broke it.
        if (p.runs.empty()) {
            const TextSpan& span = spans[line.breakSpan];
            tallest = measure.metrics(span.size, span.bold);
        }
        for (PlacedRun& run : p.runs) {
            run.x = p.width;
            // Measured again as a whole, since the width of joined text can differ from the sum of
            // its atoms.
            run.width = measure.width(run.text, run.size, run.bold);
            p.width += run.width;
            const LineMetrics m = measure.metrics(run.size, run.bold);
            tallest.ascent = std::max(tallest.ascent, m.ascent);
            tallest.lineSkip = std::max(tallest.lineSkip, m.lineSkip);
        }
        p.ascent = tallest.ascent;
        p.height = tallest.lineSkip * box.lineSpacing;
        totalHeight += p.height;
        layout.extent.x = std::max(layout.extent.x, p.width);
        placed.push_back(std::move(p));
    }
    layout.extent.y = totalHeight;
    layout.lineCount = static_cast<int>(placed.size());

    // Goes negative when the text is taller than the box: 120 in a box of 100, centred, starts at
    // -10 and overflows equally at both ends.
    float top = (box.size.y - totalHeight) * box.align.y;
    for (std::size_t index = 0; index < placed.size(); ++index) {
        Placed& line = placed[index];
        const float left = (box.size.x - line.width) * box.align.x;
        for (PlacedRun& run : line.runs) {
            run.line = static_cast<int>(index);
            run.x += left;
            // Puts runs of different sizes on one baseline. With a line ascent of 20, a run whose
            // ascent is 12 starts 8 below the line's top.
            run.y = top + line.ascent - measure.metrics(run.size, run.bold).ascent;
            layout.runs.push_back(std::move(run));
        }
        top += line.height;
    }
    return layout;
}

}  // namespace mg
