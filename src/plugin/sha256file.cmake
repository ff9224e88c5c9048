# Writes FILE.sha256 holding the hex SHA-256 digest of FILE.
file(SHA256 ${FILE} _digest)
file(WRITE ${FILE}.sha256 "${_digest}")
