/*
 * Checks addresses and passes them to the process's current opener. The openers store the address
 * before judging it, so last() also shows one that was refused, and a refusal is logged and
 * returned as false.
 */
#include "platform/url_opener.h"

#include <SDL.h>

#include "engine/log/log.h"

namespace pz {

bool openableUrl(const std::string& url) {
  bool scheme = false;
  for (const char* s : {"https://", "http://", "market://"})
    if (url.rfind(s, 0) == 0 && url.size() > std::char_traits<char>::length(s)) scheme = true;
  if (!scheme) return false;
  // Read as unsigned, bytes from 0x80 up stay above the space and pass; as negative chars they
  // would be refused.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

bool SystemUrlOpener::open(const std::string& url) {
  last_ = url;
  if (!openableUrl(url)) {
    log().error("url: " + url + " is not an address the game opens");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    log().error("url: the system cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

bool SystemUrlOpener::opensStoreApp() const {
#ifdef __ANDROID__
  return true;
#else
  return false;
#endif
}

bool RecordingUrlOpener::open(const std::string& url) {
  last_ = url;
  // Counts refused addresses as well as accepted ones.
  ++opened;
  if (!openableUrl(url)) {
    log().error("url: " + url + " is not an address the game opens");
    return false;
  }
  return true;
}

bool NoUrlOpener::open(const std::string& url) {
  last_ = url;
  log().error("url: there is no handler here to open " + url);
  return false;
}

namespace {
UrlOpener*& installed() {
  static UrlOpener* opener = nullptr;
  return opener;
}
}  // namespace

UrlOpener& urlOpener() {
  static NoUrlOpener none;
  UrlOpener* o = installed();
  return o ? *o : none;
}

// The opener is not owned and must outlive its use here.
void useUrlOpener(UrlOpener* opener) {
  installed() = opener;
}

}  // namespace pz
