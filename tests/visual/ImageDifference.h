#pragma once
// A loose comparison of two pictures of the same size: both are averaged over blocks of 10x10
// pixels, so a few pixels rasterised differently do not count, and the blocks are compared.
#include "platform/render/gl/Bitmap.h"

#include <string>

namespace Baltrix::testing {

struct ImageDifference {
  bool sameSize = false;
  double meanBlock = 0;  // mean difference of the blocks' colour channels, 0..255
  double worstBlock = 0;
  std::string Describe() const;
};

ImageDifference Compare(const Engine::Bitmap& a, const Engine::Bitmap& b);

// Compares `shot` loosely with reference/<name>.png; keeps the picture taken in the temp folder.
// A missing reference, or any with BALTRIX_UPDATE_REFERENCES=1, is written from `shot` and the
// test fails, so that someone looks at it before committing it.
void ExpectLooksLikeReference(const Engine::Bitmap& shot, const std::string& name);

}  // namespace Baltrix::testing
