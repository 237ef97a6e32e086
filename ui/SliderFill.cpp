// The slider's filled bar follows its value every frame, whoever set it.
#include "ui/SliderFill.h"

#include "platform/Render.h"
#include "platform/Ui.h"

namespace ui {

void SliderFill::Update() {
  if (slider && fill) fill->fillAmount = slider->NormalizedValue();
}

}  // namespace ui
