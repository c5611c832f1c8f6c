#pragma once
#include <string>

namespace qe {

enum class HttpFailure {
    None,      // the exchange finished; look at the status
    BadUrl,    // not a URL, or a scheme this request may not use
    Timeout,   // the connect or the total timeout ran out
    TooLarge,  // the body went past the request's maximum
    Network,   // anything else on the way (refused, TLS, DNS, unreadable file...)
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    long status = 0;  // 200 for a file that was read
    std::string body;
    std::string error;  // one readable line when not Ok()

    bool Ok() const { return failure == HttpFailure::None && status >= 200 && status < 300; }
};

}  // namespace qe
