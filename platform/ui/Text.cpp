/*
 * Breaks styled text into measured lines. Layout walks the runs from GetRuns, cuts them into
 * words, and hands the pieces to a LineBuilder, which tracks the width of the open line and merges
 * neighbouring pieces of one style. Finish then trims the lines and adds up the totals. All widths
 * come from the installed TextMeasurer, and nothing is cached, so each preferred-size query lays
 * the text out again.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMeasurer.h"

namespace ui {

namespace {

TextStyle StyleOf(const TextRun& run) { return {run.fontSize, run.bold, run.italic}; }

// Bytes of the UTF-8 sequence starting at `s[i]`.
std::size_t SeqLen(std::string_view s, std::size_t i) {
    // Starts at 1 so that a caller stepping by the result moves on even over a malformed byte.
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

class LineBuilder {
public:
    LineBuilder(float maxWidth, float baseLineHeight) : m_Max(maxWidth), m_BaseHeight(baseLineHeight) {}

    void Append(const TextRun& style, std::string_view piece) {
        if (piece.empty()) return;
        float w = TextMeasurer::Get().Width(piece, StyleOf(style));
        TextLine& line = Current();
        // Colour counts as style here, so a colour change starts a new run although it does not
        // affect the width.
        if (!line.runs.empty() && SameStyle(line.runs.back(), style)) {
            line.runs.back().text += piece;
            // Re-measure the merged run: kerning makes widths not strictly additive.
            line.width = line.runX.back() + TextMeasurer::Get().Width(line.runs.back().text, StyleOf(style));
        } else {
            TextRun run = style;
            run.text = std::string(piece);
            // The width so far is the new run's left edge, so it must be stored before the width
            // grows. runX and runs stay the same length.
            line.runX.push_back(line.width);
            line.runs.push_back(std::move(run));
            line.width += w;
        }
        // The tallest style on a line sets its height.
        line.height = std::max(line.height, TextMeasurer::Get().LineHeight(StyleOf(style)));
    }
    float Width() const { return m_Lines.empty() ? 0 : m_Lines.back().width; }
    // A maximum of 0 or less means no limit. The 0.01 absorbs float rounding, so text measured at
    // exactly the maximum still fits.
    bool Fits(float extra) const { return m_Max <= 0 || Width() + extra <= m_Max + 0.01f; }
    bool LineEmpty() const { return m_Lines.empty() || m_Lines.back().runs.empty(); }
    void Break() {
        // Opens the first line if there is none, so a text starting with a line feed keeps its
        // empty first line.
        Current();
        m_Lines.push_back({});
    }
    TextLayout Finish() {
        // Empty text still gets one line, and so a height.
        Current();
        TextLayout out;
        for (auto& line : m_Lines) {
            // Trailing spaces at a wrap do not count towards the width.
            while (!line.runs.empty()) {
                auto& last = line.runs.back();
                auto keep = last.text.find_last_not_of(' ');
                // A run of spaces only is dropped whole, and the trimming goes on in the run
                // before it.
                if (keep == std::string::npos) {
                    line.runs.pop_back();
                    line.runX.pop_back();
                    continue;
                }
                last.text.erase(keep + 1);
                break;
            }
            line.width = line.runs.empty() ? 0 : line.runX.back() + TextMeasurer::Get().Width(line.runs.back().text, StyleOf(line.runs.back()));
            // Nothing was appended to this line, so it takes the text's own line height.
            if (line.height <= 0) line.height = m_BaseHeight;
            out.width = std::max(out.width, line.width);
            out.height += line.height;
        }
        out.lines = std::move(m_Lines);
        return out;
    }
    float MaxWidth() const { return m_Max; }

private:
    static bool SameStyle(const TextRun& a, const TextRun& b) {
        return a.fontSize == b.fontSize && a.bold == b.bold && a.italic == b.italic && a.color == b.color;
    }
    TextLine& Current() {
        if (m_Lines.empty()) m_Lines.push_back({});
        return m_Lines.back();
    }
    float m_Max;
    float m_BaseHeight;
    std::vector<TextLine> m_Lines;
};

}  // namespace

std::vector<TextRun> Text::GetRuns() const {
    if (richText) return RichText::Parse(m_Text, fontSize, color, bold, italic);
    // Empty plain text gives no runs rather than one empty run.
    if (m_Text.empty()) return {};
    return {TextRun{m_Text, fontSize, bold, italic, color}};
}

std::string Text::GetParsedText() const {
    std::string out;
    for (auto& run : GetRuns()) out += run.text;
    return out;
}

TextLayout Text::Layout(float maxWidth) const {
    LineBuilder lines(maxWidth, TextMeasurer::Get().LineHeight({fontSize, bold, italic}));
    for (const TextRun& run : GetRuns()) {
        std::string_view s = run.text;
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                lines.Break();
                ++i;
                continue;
            }
            // A carriage return before a line break ("\r\n") draws nothing.
            if (s[i] == '\r') {
                ++i;
                continue;
            }
            // A word with the spaces after it.
            std::size_t end = i;
            while (end < s.size() && s[end] != ' ' && s[end] != '\n' && s[end] != '\r') ++end;
            // Example with the default measurer, font size 10 and maxWidth 20: in "aa bb", "aa"
            // and its space take 15, and "bb" would reach 25, so it moves to a second line. Finish
            // trims the first back to 10.
            std::size_t spaceEnd = end;
            while (spaceEnd < s.size() && s[spaceEnd] == ' ') ++spaceEnd;
            std::string_view word = s.substr(i, end - i);
            std::string_view spaces = s.substr(end, spaceEnd - end);
            TextStyle style{run.fontSize, run.bold, run.italic};
            float wordWidth = TextMeasurer::Get().Width(word, style);
            // The LineEmpty test keeps a word wider than the line from leaving an empty line above
            // itself.
            if (!lines.Fits(wordWidth) && !lines.LineEmpty()) lines.Break();
            // Asked again because the break may have given the word a fresh line where it fits.
            if (!lines.Fits(wordWidth)) {
                // Longer than a whole line: cut it where it no longer fits.
                std::size_t j = 0;
                while (j < word.size()) {
                    std::size_t n = SeqLen(word, j);
                    std::string_view ch = word.substr(j, n);
                    // A single character wider than the line is still placed, alone, so the loop
                    // cannot stall.
                    if (!lines.Fits(TextMeasurer::Get().Width(ch, style)) && !lines.LineEmpty()) lines.Break();
                    lines.Append(run, ch);
                    j += n;
                }
            } else {
                lines.Append(run, word);
            }
            // Spaces are added without a fit test: they may overhang the line, and Finish removes
            // them if the line ends there.
            lines.Append(run, spaces);
            i = spaceEnd;
        }
    }
    return lines.Finish();
}

TextLayout Text::LayoutInRect() const {
    auto* rt = GetRect();
    // 0 turns wrapping off, also when there is no rectangle to take a width from.
    return Layout(enableWordWrapping && rt ? rt->GetSize().x : 0);
}

float Text::GetPreferredWidth() const { return Layout(0).width; }

// Depends on the rectangle's current width, so with wrapping on, settle the width before asking
// for the height.
float Text::GetPreferredHeight() const { return LayoutInRect().height; }

}  // namespace ui
