// SPDX-License-Identifier: MIT
// The suites' precompiled header is built with this file and reused by each.
