// Reading the HTML subset into runs: the style of each run comes from the tags around it.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/strfuncs.h"
#include "help/html_page.h"

const char* CheckedFaceName(const char* name, int maxLength) {
    if (!name || !*name) return "";
    int n = 0;
    for (const char* p = name; *p; ++p, ++n) {
        const char c = *p;
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok || n >= maxLength) return kDefaultFace;
    }
    return name;
}

int ClampFontSize(int size) {
    return std::clamp(size, kMinPageFontSize, kMaxPageFontSize);
}

namespace {

// How deep the saved styles may stack; deeper tags still switch their style but what they
// replace is not kept (their closing tags then restore nothing).
constexpr int kMaxStyleDepth = 256;

// The longest text a run collects from several source lines.
constexpr size_t kMaxRunText = 1024;

const int kHeadingSizes[6] = {24, 20, 18, 16, 13, 10};

// The style that an opening tag replaces and its closing tag gives back.
struct THTMLParams {
    std::string face;
    int size;
    int alignment;
    Uint32 colour;
    int listNumber;
};

// Where a key of the form "name=" starts among the attributes: at their start or after a
// blank. Null when absent.
const char* FindAttribute(const char* attrs, const char* key) {
    const size_t n = strlen(key);
    for (const char* p = attrs; (p = strstr(p, key)) != nullptr; p += n)
        if (p == attrs || p[-1] == ' ') return p + n;
    return nullptr;
}

// An attribute value: an optional opening double quote, then up to a double quote, a blank
// or the end.
std::string AttributeValue(const char* v) {
    if (*v == '"') ++v;
    const char* end = v;
    while (*end && *end != '"' && *end != ' ')
        ++end;
    return std::string(v, end);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

class TParser {
  public:
    TParser(THTMLPage& p, THTMLMetrics& m, const THTMLLayout& l) : page(p), metrics(m), layout(l) {
        Push(); // the initial style is saved first
    }

    void Run(const TStringList& lines) {
        for (TElement* e = lines.first; e; e = e->next) {
            const char* text = static_cast<dstring*>(e)->Text();
            Line(text ? text : "");
        }
        if (inTag) Tag(false); // a tag never closed runs to the end of the text
        if (!buffer.empty()) MakeRun();
    }

  private:
    void Line(const char* p) {
        if (inTag) tag += ' '; // a line end inside a tag counts as one blank
        blankSeen = true;      // so does the end of the line before
        for (;;) {
            if (inTag) {
                const char* close = strchr(p, '>');
                if (!close) {
                    tag += p;
                    return;
                }
                tag.append(p, close);
                p = close + 1;
                Tag(*p == '\0');
                continue;
            }
            if (pre) {
                const char* stop = p + strcspn(p, "<");
                buffer.append(p, stop);
                p = stop;
                if (*p == '<') {
                    if (!buffer.empty()) MakeRun();
                    OpenTag(p);
                    ++p;
                    continue;
                }
                MakeRun(); // every line of preformatted text is a line of the page
                if (last) last->flags |= rfLineEnd;
                return;
            }
            while (*p == ' ') {
                ++p;
                blankSeen = true;
            }
            if (!*p) return;
            if (*p == '<') {
                if (!buffer.empty()) MakeRun();
                OpenTag(p);
                ++p;
                continue;
            }
            const char* stop = p + strcspn(p, " <");
            // A long text is cut into several runs of one line, so that no run grows
            // beyond what a line of the file can hold.
            if (!buffer.empty() && buffer.size() + size_t(stop - p) > kMaxRunText) MakeRun();
            if (buffer.empty()) joined = !blankSeen;
            blankSeen = false;
            if (!buffer.empty()) buffer += ' ';
            buffer.append(p, stop);
            p = stop;
        }
    }

    void OpenTag(const char*) {
        inTag = true;
        tag.clear();
    }

    TFont* CurrentFont() {
        std::string name = face;
        // Bold and italic are faces of their own; the default font has none.
        if (!name.empty()) name += bold && italic ? "bi" : bold ? "bd" : italic ? "i" : "";
        return metrics.GetFont(CheckedFaceName(name.c_str()), name.empty() ? 0 : size);
    }

    void MakeRun() {
        auto* run = new dHTMLstring(buffer.c_str());
        run->font = CurrentFont();
        run->width = metrics.Width(run->font, buffer.c_str());
        run->height = metrics.Height(run->font);
        run->alignment = pre ? kRunLeft : alignment;
        run->colour = colour;
        run->flags = flags;
        if (joined && !pre && last && !(last->flags & rfLineEnd)) run->flags |= rfJoined;
        joined = false;
        run->indent = indent;
        run->listNumber = listNumber;
        page.runs.Append(run);
        last = run;
        lastHeight = run->height;
        flags &= ~(rfLineEnd | rfItemStart | rfSpaceAbove);
        buffer.clear();
    }

    void Push() {
        if (int(stack.size()) >= kMaxStyleDepth) {
            ++dropped;
            return;
        }
        stack.push_back({face, size, alignment, colour, listNumber});
    }
    void Pop() {
        if (dropped > 0) {
            --dropped;
            return;
        }
        if (stack.empty()) return;
        const THTMLParams& s = stack.back();
        face = s.face;
        size = s.size;
        alignment = s.alignment;
        colour = s.colour;
        listNumber = s.listNumber;
        stack.pop_back();
    }
    void EndLine() {
        if (last) last->flags |= rfLineEnd;
    }

    Uint32 Colour(const char* v) {
        if (*v == '#') ++v;
        if (strlen(v) < 6) return colour;
        int r = HexDigit(v[0]) * 16 + HexDigit(v[1]);
        int g = HexDigit(v[2]) * 16 + HexDigit(v[3]);
        const int b = HexDigit(v[4]) * 16 + HexDigit(v[5]);
        Uint32 pixel = metrics.MapRGB(r, g, b);
        // Numbers 1 to 31 name the standard colours: move such a pixel off them.
        if (pixel >= 1 && pixel <= 31) {
            if (r == 0) r = 4;
            if (g == 0) g = 4;
            pixel = metrics.MapRGB(r, g, b);
        }
        return pixel;
    }

    // The tag text collected between "<" and ">". atLineEnd: the ">" ended its line.
    void Tag(bool atLineEnd) {
        inTag = false;
        std::vector<char> text(tag.begin(), tag.end());
        text.push_back('\0');
        char* t = text.data();
        ToLower(t);
        Trim(t);
        CollapseSpaces(t);
        const bool closing = *t == '/';
        if (closing) ++t;
        char* attrs = strchr(t, ' ');
        if (attrs)
            *attrs++ = '\0';
        else
            attrs = t + strlen(t);
        if (closing)
            CloseTag(t);
        else
            OpenTagNamed(t, attrs);
        if (atLineEnd) EndLine();
    }

    void OpenTagNamed(const char* name, const char* attrs) {
        if (!strcmp(name, "body")) {
            if (const char* v = FindAttribute(attrs, "bgcolor=")) {
                page.pageColour = Colour(AttributeValue(v).c_str());
                page.hasPageColour = true;
            }
        } else if (!strcmp(name, "b")) {
            bold = true;
        } else if (!strcmp(name, "i")) {
            italic = true;
        } else if (!strcmp(name, "center")) {
            Push();
            alignment = kRunCenter;
        } else if (name[0] == 'h' && name[1] >= '1' && name[1] <= '6' && !name[2]) {
            EndLine();
            Push();
            size = kHeadingSizes[name[1] - '1'];
            flags |= rfSpaceAbove;
        } else if (!strcmp(name, "p")) {
            Push();
            if (const char* v = FindAttribute(attrs, "align=")) {
                if (*v == '"') ++v;
                if (!strncmp(v, "justify", 7))
                    alignment = kRunJustify;
                else if (!strncmp(v, "left", 4))
                    alignment = kRunLeft;
                else if (!strncmp(v, "right", 5))
                    alignment = kRunRight;
                else if (!strncmp(v, "center", 6))
                    alignment = kRunCenter;
            }
        } else if (!strcmp(name, "pre")) {
            Push();
            face.clear();
            size = 0;
            pre = true;
        } else if (!strcmp(name, "ul") || !strcmp(name, "ol")) {
            Push();
            const bool ordered = name[0] == 'o';
            flags |= ordered ? rfInOrderedList : rfInUnorderedList;
            indent += layout.listIndent;
            listNumber = ordered ? 1 : 0;
        } else if (!strcmp(name, "li")) {
            EndLine();
            flags |= rfItemStart;
        } else if (!strcmp(name, "br")) {
            if (!last || (last->flags & rfLineEnd)) {
                // An empty line.
                auto* run = new dHTMLstring("");
                run->font = last ? last->font : nullptr;
                run->height = lastHeight;
                run->flags = rfLineEnd;
                page.runs.Append(run);
                last = run;
            } else {
                EndLine();
            }
        } else if (!strcmp(name, "font")) {
            Push();
            if (const char* v = FindAttribute(attrs, "face="))
                face = CheckedFaceName(AttributeValue(v).c_str(), kMaxFaceName);
            if (const char* v = FindAttribute(attrs, "size="))
                size =
                    ClampFontSize(int(strtol(AttributeValue(v).substr(0, 6).c_str(), nullptr, 10)));
            if (const char* v = FindAttribute(attrs, "color="))
                colour = Colour(AttributeValue(v).c_str());
        }
    }

    void CloseTag(const char* name) {
        if (!strcmp(name, "b")) {
            bold = false;
        } else if (!strcmp(name, "i")) {
            italic = false;
        } else if (!strcmp(name, "center") || !strcmp(name, "font")) {
            Pop();
        } else if (name[0] == 'h' && name[1] >= '1' && name[1] <= '6' && !name[2]) {
            EndLine();
            Pop();
            if (last) last->flags |= rfSpaceBelow;
        } else if (!strcmp(name, "p")) {
            Pop();
            EndLine();
        } else if (!strcmp(name, "pre")) {
            Pop();
            pre = false;
            EndLine();
        } else if (!strcmp(name, "ul") || !strcmp(name, "ol")) {
            Pop();
            flags &= ~(name[0] == 'o' ? rfInOrderedList : rfInUnorderedList);
            indent = std::max(0, indent - layout.listIndent);
        } else if (!strcmp(name, "li")) {
            EndLine();
            if (listNumber != 0) ++listNumber;
        }
    }

    THTMLPage& page;
    THTMLMetrics& metrics;
    const THTMLLayout& layout;
    // The current style.
    std::string face = kDefaultFace;
    int size = 16;
    int alignment = kRunLeft;
    Uint32 colour = 0;
    bool bold = false, italic = false, pre = false;
    int listNumber = 0;
    Uint32 flags = 0;
    int indent = 0;

    std::vector<THTMLParams> stack;
    int dropped = 0; // pushes beyond kMaxStyleDepth not yet popped
    std::string buffer;
    bool blankSeen = true; // a blank or line end since the last text taken
    bool joined = false;   // the buffer's text follows the last run without a blank
    bool inTag = false;
    std::string tag;
    dHTMLstring* last = nullptr;
    int lastHeight = 0;
};

} // namespace

void THTMLPage::ParseHTML(const TStringList& lines, THTMLMetrics& metrics,
                          const THTMLLayout& layout) {
    TParser parser(*this, metrics, layout);
    parser.Run(lines);
}
