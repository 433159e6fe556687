#pragma once
// Wave files played with Qt Multimedia: asynchronous, a new sound replacing the one playing, the
// desktop's alert sound when a file cannot be played.
#include <memory>
#include <string>

#include "platform/Services.h"

class QSoundEffect;

namespace tarvo {

class QtSound : public Sound {
 public:
  QtSound();
  ~QtSound() override;
  void PlayWave(const std::string& path) override;

 private:
  std::unique_ptr<QSoundEffect> playing_;
};

}  // namespace tarvo
