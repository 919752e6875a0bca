#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/StandInServer.h"

int main(int argc, char** argv) {
  CLI::App options("A stand-in for the game's server, on loopback. It runs until it is interrupted.");
  int port = 0;
  std::string caFile;
  options.add_option("--port", port, "The port; by default any free one")->check(CLI::Range(0, 65535));
  options.add_option("--ca-file", caFile, "Where to write the certificate that the game is to trust")->required();
  CLI11_PARSE(options, argc, argv);

  // Blocked before the server's threads start, so that only the wait below receives them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);
  try {
    const StandInServer server(allEndpoints(), port);
    server.writeCertificate(caFile);
    std::cout << "--domain " << server.domain() << " --ca-file " << caFile << std::endl;
    int received = 0;
    sigwait(&endings, &received);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
