#pragma once
// Answers of outside services never arrive inside the request: each one waits for a frame
// after the frame it was asked in, and is handed over on the main loop.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace pz {

class AnswerQueue {
 public:
  // Queues `deliver` for a frame after `askedInFrame`.
  void push(uint64_t askedInFrame, std::function<void()> deliver);
  // Hands over every answer asked before `frame`, oldest first. Answers queued while
  // delivering wait for their own later frame.
  void deliver(uint64_t frame);
  size_t size() const { return answers_.size(); }
  void clear() { answers_.clear(); }

 private:
  struct Answer {
    uint64_t asked = 0;
    std::function<void()> deliver;
  };
  std::vector<Answer> answers_;
};

}  // namespace pz
