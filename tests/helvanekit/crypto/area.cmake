# The trimmed Wycheproof vectors, and the independent HPKE implementation
# (npm packages installed by scripts/setup) run with node.
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_CRYPTO_VECTORS="${CMAKE_CURRENT_LIST_DIR}/vectors"
    TAVRO_HPKE_PEER="${CMAKE_CURRENT_LIST_DIR}/hpke_peer.cjs"
    TAVRO_NODE_MODULES="${CMAKE_SOURCE_DIR}/scripts/npm/node_modules")
