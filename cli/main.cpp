#include <cstdio>

int main() {
    std::puts("gerador-relatorio-cli");
    return 0;
}
