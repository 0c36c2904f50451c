#include "startup/ConsoleProgram.h"

int main(int argc, char** argv)
{
    return RunConsole(argc, argv);
}
