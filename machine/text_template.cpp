#include "machine/text_template.h"

namespace zk {

namespace {

// The number of the placeholder at templ[i], or 0 when there is none.
int PlaceholderAt(std::string_view templ, std::size_t i) {
    if (templ[i] != '%' || i + 1 >= templ.size()) return 0;
    const char d = templ[i + 1];
    return d >= '1' && d <= '9' ? d - '0' : 0;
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

}  // namespace zk
