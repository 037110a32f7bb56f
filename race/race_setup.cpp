#include "shell/form1.h"

namespace shell {
} // namespace shell
namespace shell {
void TForm1::New1Click() {}
void TForm1::TimerStartTimer() {}
void TForm1::TimerClockTimer() {}
}
