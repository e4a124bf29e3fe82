#pragma once
// Opening an address with the system's handler (the store app for a store link, the browser
// for a web page). Every backend remembers the last address it was asked to open.
#include <string>

namespace pz {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Asks the system to open the address; false when it refused.
  virtual bool open(const std::string& url) = 0;
  // Whether a store app takes the store's own links here (a phone); a desktop opens the
  // store's web page instead.
  virtual bool opensStoreApp() const { return false; }
  const std::string& last() const { return last_; }

 protected:
  std::string last_;
};

// The system's handler, through SDL. Only addresses of the schemes below are handed over.
class SystemUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
  bool opensStoreApp() const override;
};

// Remembers the address and opens nothing (play scripts, tests).
class RecordingUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
  bool opensStoreApp() const override { return storeApp; }
  int opened = 0;
  bool storeApp = true;  // stands in for a phone unless told otherwise
};

// No URL handler in this process: the address is refused with an error in the log.
class NoUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
};

// Whether the address is one the game may hand to the system: http, https or the store
// app's scheme, with no spaces or control characters.
bool openableUrl(const std::string& url);

// The process's opener: NoUrlOpener unless another was put in its place.
UrlOpener& urlOpener();
// Puts `opener` in its place; null restores NoUrlOpener.
void useUrlOpener(UrlOpener* opener);

}  // namespace pz
