/*
 * Delivers queued answers by frame, taking the due ones out of the queue before calling them.
 */
#include "platform/answer_queue.h"

#include <utility>

namespace pz {

void AnswerQueue::push(uint64_t askedInFrame, std::function<void()> deliver) {
  if (deliver) answers_.push_back({askedInFrame, std::move(deliver)});
}

void AnswerQueue::deliver(uint64_t frame) {
  std::vector<Answer> due, later;
  for (Answer& a : answers_) (a.asked < frame ? due : later).push_back(std::move(a));
  // Stored before the calls, so an answer pushed during delivery is kept.
  answers_ = std::move(later);
  for (Answer& a : due) a.deliver();
}

}  // namespace pz
