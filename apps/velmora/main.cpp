#include "engine/core/Log.h"

int main() {
    Engine::Log::Info("Velmora: started");
    return 0;
}
