#include "shell/form1.h"

namespace shell {
} // namespace shell
namespace shell { void TForm1::FormKeyDown(int) {} }
