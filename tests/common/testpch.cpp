// Carries the precompiled Qt headers that every test program reuses (tests/common/CMakeLists.txt).
int main()
{
    return 0;
}
