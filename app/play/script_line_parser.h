#pragma once
// Reads the arguments of one play-script command from its words; every method throws
// ScriptSyntaxError with a message saying what is wrong and what was expected.
#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/play/script_command.h"
#include "app/play/script_lexer.h"
#include "app/play/script_target.h"
#include "app/play/script_value.h"
#include "app/play/script_words.h"

namespace pz::play {

struct ScriptSyntaxError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class LineParser {
 public:
  // `tokens` are the command's words after the command word itself; `variables` are the names
  // earlier `let` commands defined. Both must outlive the parser.
  LineParser(const std::vector<Token>& tokens, std::size_t first,
             const std::set<std::string>& variables)
      : tokens_(tokens), pos_(first), variables_(variables) {}

  // The command's usage, quoted by missing- and extra-argument messages.
  void setUsage(std::string_view usage) { usage_ = usage; }

  bool atEnd() const { return pos_ >= tokens_.size(); }
  // The next word as written, or "" at the end of the line.
  std::string_view peek() const;
  // Takes the next word; `what` names it in the message when it is missing.
  const Token& take(std::string_view what);
  // Takes the next word, which must be `word`.
  void expectWord(std::string_view word, std::string_view after);
  // Fails when words are left over.
  void finish() const;

  // One of the enum's words.
  template <class E>
  E choice(std::string_view what) {
    const Token& t = take(what);
    if (auto e = fromWord<E>(t.raw)) return *e;
    fail("unknown " + std::string(what) + " '" + t.raw + "'; expected " + wordChoices<E>());
  }
  // One of two words: true for `yes`, false for `no`.
  bool either(std::string_view what, std::string_view yes, std::string_view no);

  // A bare word or one double-quoted string.
  std::string text(std::string_view what);
  // A name of letters, digits and '_' that does not start with a digit.
  std::string identifier(std::string_view what);
  // A decimal number such as 5, -2.4 or 0.25.
  double number(std::string_view what);
  double positiveNumber(std::string_view what);
  std::int64_t integer(std::string_view what);
  std::uint64_t unsignedInteger(std::string_view what);
  int positiveCount(std::string_view what);
  // `frames N` when it follows, else `byDefault`.
  int optionalFrames(int byDefault);
  // x,y,z with exactly `size` components.
  std::vector<double> numbers(std::string_view what, std::size_t size);

  Target target(std::string_view what);
  // An object or an X,Y screen point.
  Place place(std::string_view what);
  // TARGET.NAME; `form` is how the expected shape is shown ("TARGET.HANDLER").
  MemberRef member(std::string_view form);
  Value value(std::string_view what);

  [[noreturn]] void fail(const std::string& message) const;

 private:
  // A target written in `text` (a whole word, or what follows a prefix such as pos:);
  // `word` is the whole word for messages. May take `in OBJ` words that follow.
  Target targetFrom(std::string_view text, std::string_view word);
  // A CLASS or @NAME base and its .FIELD and /CLASS steps, filling all of `text`.
  Target pathTarget(std::string_view text, std::string_view word);
  std::string nameAt(std::string_view text, std::size_t& i, std::string_view word,
                     std::string_view what);
  Literal literalAt(std::string_view text, std::size_t& i, std::string_view word,
                    std::string_view field);
  Value literalValue(std::string_view s, std::string_view what);
  std::string textPayload(std::string_view s, std::string_view word, std::string_view what);
  MemberRef memberFrom(Target target, std::string_view word, std::string_view form);
  // Whether the next words are `in OBJ` (a number after `in` belongs to `pinch ... in N`).
  bool scopeFollows() const;
  [[noreturn]] void badTarget(std::string_view word, const std::string& detail) const;

  const std::vector<Token>& tokens_;
  std::size_t pos_;
  const std::set<std::string>& variables_;
  std::string usage_;
};

// Whether `s` is a decimal number: an optional '-', digits, and optionally '.' and digits.
bool isDecimal(std::string_view s);

}  // namespace pz::play
