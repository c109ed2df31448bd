// Placeholder entry point until the application object lands.
#include <cstdio>

int main() {
    std::puts("pellmora: the application is not built yet");
    return 0;
}
