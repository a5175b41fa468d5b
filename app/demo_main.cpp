#include "app/program.h"

// The demo beside the Windows program: the same program on the simulated desktop (simulated
// clients, market, broker and quote server), a program of its own so that nothing a trader
// sets can put the real program on it. It keeps its settings apart in demo/, so that nothing
// saved in the demo reaches the real program's data/.
int main(int argc, char* argv[]) {
  return app::run(argc, argv, {"demo", " 演示: 模拟的客户端、行情与券商, 不做真实交易"});
}
