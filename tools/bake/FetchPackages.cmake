# Installs the npm packages of FOLDER, unless those of its present lock file are already there.

# Several builds of one checkout may come here at once.
file(LOCK ${FOLDER}/../../.cache/packages.lock GUARD PROCESS)

file(SHA256 ${FOLDER}/package-lock.json wanted)
set(stamp ${FOLDER}/node_modules/.installed-${wanted})
if(NOT EXISTS ${stamp})
    execute_process(COMMAND npm ci --ignore-scripts --no-audit --no-fund --prefer-offline --loglevel=error
        WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
    file(TOUCH ${stamp})
endif()
