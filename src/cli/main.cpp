#include <cstdio>

int main()
{
    std::fputs("vistrelle-images : pas encore disponible\n", stderr);
    return 1;
}
