// The review tools' one way to save what the app shows: a frame drawn, then written as PNG.
#pragma once

#include <cstdio>
#include <string>

#include "platform/App.h"
#include "platform/headless/HeadlessRenderStage.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/Png.h"

namespace shots {

inline void DrawAndWrite(engine::App& app, engine::HeadlessRenderStage& stage,
                         const std::string& file) {
  stage.RequestFrame();
  app.Frame(engine::HeadlessRunner::kStep);
  std::string error;
  if (!engine::WritePng(stage.image(), file, &error)) std::fprintf(stderr, "%s\n", error.c_str());
  std::printf("wrote %s\n", file.c_str());
}

}  // namespace shots
