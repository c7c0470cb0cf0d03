#include "machine/text_template.h"

#include <algorithm>

namespace zk {

namespace {

// The number of the placeholder at templ[i], or 0 when there is none.
int PlaceholderAt(std::string_view templ, std::size_t i) {
    if (templ[i] != '%' || i + 1 >= templ.size()) return 0;
    const char d = templ[i + 1];
    return d >= '1' && d <= '9' ? d - '0' : 0;
}

// A template cut into its words and the placeholders between them: words[0],
// then numbers[k] followed by words[k + 1].
struct Cut {
    std::vector<std::string_view> words;
    std::vector<int> numbers;
};

Cut CutTemplate(std::string_view templ) {
    Cut cut;
    std::size_t start = 0;
    for (std::size_t i = 0; i < templ.size(); ++i) {
        const int n = PlaceholderAt(templ, i);
        if (n == 0) continue;
        cut.words.push_back(templ.substr(start, i - start));
        cut.numbers.push_back(n);
        start = i + 2;
        ++i;
    }
    cut.words.push_back(templ.substr(start));
    return cut;
}

}  // namespace

std::string FillText(std::string_view templ, const std::vector<std::string>& pieces) {
    std::string out;
    out.reserve(templ.size());
    for (std::size_t i = 0; i < templ.size(); ++i) {
        const int n = PlaceholderAt(templ, i);
        if (n == 0 || n > static_cast<int>(pieces.size())) {
            out += templ[i];
            continue;
        }
        out += pieces[n - 1];
        ++i;
    }
    return out;
}

std::optional<std::vector<std::string>> MatchText(std::string_view templ, std::string_view text) {
    // Most texts are no template's filling: the words before the first and
    // after the last placeholder tell them apart without cutting the template.
    std::size_t first = templ.size(), last = 0;
    for (std::size_t i = 0; i < templ.size(); ++i) {
        if (PlaceholderAt(templ, i) == 0) continue;
        first = std::min(first, i);
        last = i + 2;
    }
    if (first == templ.size()) return templ == text ? std::optional(std::vector<std::string>{}) : std::nullopt;
    if (!text.starts_with(templ.substr(0, first)) || !text.ends_with(templ.substr(last))) return std::nullopt;
    const Cut cut = CutTemplate(templ);
    if (!text.starts_with(cut.words[0])) return std::nullopt;
    std::vector<std::optional<std::string>> found;
    std::size_t pos = cut.words[0].size();
    for (std::size_t k = 0; k < cut.numbers.size(); ++k) {
        const std::string_view next = cut.words[k + 1];
        std::size_t end;
        if (k + 1 == cut.numbers.size()) {
            if (text.size() < pos + next.size() || !text.ends_with(next)) return std::nullopt;
            end = text.size() - next.size();
        } else {
            if (next.empty()) return std::nullopt;  // two pieces side by side cannot be told apart
            end = text.find(next, pos);
            if (end == std::string_view::npos) return std::nullopt;
        }
        const std::string piece(text.substr(pos, end - pos));
        const auto n = static_cast<std::size_t>(cut.numbers[k]);
        if (found.size() < n) found.resize(n);
        if (found[n - 1] && *found[n - 1] != piece) return std::nullopt;
        found[n - 1] = piece;
        pos = end + next.size();
    }
    if (cut.numbers.empty() && text.size() != pos) return std::nullopt;
    std::vector<std::string> pieces;
    for (auto& f : found) pieces.push_back(f.value_or(std::string()));
    return pieces;
}

}  // namespace zk
