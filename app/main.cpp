// Entry point: picks the backend and the command.
#include <cstdio>

int main() {
  std::puts("cribbage");
  return 0;
}
