// Figures of the web edition (not a test): Node against the native exporter on the same event,
// the browser's time from file chosen to first page painted, and the size of gerador.js.
//   node bench/web_bench.js [EVENTO.INI] [REPETICOES]
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { performance } = require('node:perf_hooks');
const { RAIZ, BIN, MODULO, GeradorRelatorio } = require('../tests/apps/web/comum.js');
const { abrirNavegador, abrirSite, carregarNoSite, servirSite } = require('../tests/apps/web/navegador.js');

const evento = path.resolve(process.argv[2] || path.join(RAIZ, 'examples/grande.ini'));
const repeticoes = Number(process.argv[3] || 15);
const pasta = fs.mkdtempSync(path.join(os.tmpdir(), 'gr-bench-'));

function mediana(valores) {
  const ordenados = [...valores].sort((a, b) => a - b);
  return ordenados[Math.floor(ordenados.length / 2)];
}

function medir(vezes, tarefa) {
  const tempos = [];
  for (let i = 0; i < vezes; ++i) {
    const inicio = performance.now();
    tarefa(i);
    tempos.push(performance.now() - inicio);
  }
  return mediana(tempos);
}

const ms = (valor) => `${valor.toFixed(1)} ms`;

// CPU time (user + system) of the children of one bash, per repetition of `comando`: steadier than
// the clock on a shared machine.
function cpuFilhos(vezes, comando, ...argumentos) {
  const script = `for i in $(seq ${vezes}); do ${comando}; done; times`;
  const saida = execFileSync('bash', ['-c', script, 'bench', ...argumentos], { encoding: 'utf8' });
  const [usuario, sistema] = saida.trim().split('\n').pop().split(' ').map((campo) => {
    const [, minutos, segundos] = /(\d+)m([\d.]+)s/.exec(campo);
    return Number(minutos) * 60000 + Number(segundos) * 1000;
  });
  return (usuario + sistema) / vezes;
}

// CPU time of this process (every thread) per repetition.
function cpuProprio(vezes, tarefa) {
  const antes = process.cpuUsage();
  for (let i = 0; i < vezes; ++i) {
    tarefa();
  }
  const gasto = process.cpuUsage(antes);
  return (gasto.user + gasto.system) / 1000 / vezes;
}

(async () => {
  const cli = path.join(BIN, 'gerador-relatorio-cli');
  fs.mkdirSync(path.join(pasta, 'nativo'));
  // The exporter writes every page of one variant per run: both variants are two runs.
  const nativo = medir(repeticoes, () => {
    for (const variante of [[], ['--embutida']]) {
      execFileSync(cli, ['exportar', evento, '--saida', path.join(pasta, 'nativo'), ...variante], { stdio: 'ignore' });
    }
  });
  const partida = medir(repeticoes, () => execFileSync(cli, ['--help'], { stdio: 'ignore' })) * 2;
  const nativoCpu = cpuFilhos(repeticoes, '"$1" exportar "$2" --saida "$3" >/dev/null; "$1" exportar "$2" --saida "$3" --embutida >/dev/null',
    cli, evento, path.join(pasta, 'nativo'));
  const partidaCpu = cpuFilhos(repeticoes, '"$1" --help >/dev/null; "$1" --help >/dev/null', cli);

  let inicio = performance.now();
  const g = await GeradorRelatorio();
  const instanciar = performance.now() - inicio;
  const bytes = new Uint8Array(fs.readFileSync(evento));
  const nome = path.basename(evento);
  fs.mkdirSync(path.join(pasta, 'wasm'), { recursive: true });
  let paginas = 0;
  const emMemoria = medir(repeticoes, () => {
    const carga = g.carregar(bytes, nome);
    paginas = 0;
    for (const paraNavegador of [true, false]) {
      for (const { visao } of carga.visoes) {
        g.pagina(visao, {}, paraNavegador);
        ++paginas;
      }
    }
  });
  const exportarWasm = () => {
    const carga = g.carregar(new Uint8Array(fs.readFileSync(evento)), nome);
    for (const paraNavegador of [true, false]) {
      for (const { visao } of carga.visoes) {
        fs.writeFileSync(path.join(pasta, 'wasm', g.nomeArquivo(visao)), g.pagina(visao, {}, paraNavegador));
      }
    }
  };
  // Pages only, every option ticked, as bench/exportar_bench measures the native core.
  const tudo = { voltas: true, voltasPorFenda: true, melhores: true, medias: true, tomada: true, timePenalty: true, correcao: true, progressao: true };
  const cargaTudo = g.carregar(bytes, nome);
  const paginasTudoCpu = cpuProprio(repeticoes * 3, () => {
    for (const { visao } of cargaTudo.visoes) {
      g.pagina(visao, tudo, false);
      g.pagina(visao, tudo, true);
    }
  });
  let paginasNativoCpu = null;
  const benchNativo = path.join(RAIZ, 'build/release/bin/exportar_bench');
  if (fs.existsSync(benchNativo)) {
    const json = JSON.parse(execFileSync(benchNativo, ['--benchmark_filter=BM_Paginas_Evento_Grande/1$',
      '--benchmark_format=json', '--benchmark_repetitions=5'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }));
    paginasNativoCpu = mediana(json.benchmarks.filter((b) => b.run_type === 'iteration').map((b) => b.cpu_time));
  }
  const gravando = medir(repeticoes, exportarWasm);
  const gravandoCpu = cpuProprio(repeticoes, exportarWasm);

  const navegador = await abrirNavegador();
  const pintura = [];
  const trocas = [];
  const cpuPrincipal = [];
  const seguir = [];
  try {
    for (let i = 0; i < Math.min(repeticoes, 10); ++i) {
      const pagina = await abrirSite(navegador);
      await carregarNoSite(pagina, evento);
      await pagina.waitForFunction(() => performance.getEntriesByName('gr-pagina-pintada').length > 0);
      pintura.push(await pagina.evaluate(() => ['gr-corrida-carregada', 'gr-pagina-escrita', 'gr-pagina-pintada'].map(
        (marca) => performance.measure(marca, 'gr-arquivo-escolhido', marca).duration)));
      // A view change: click to the new page painted, over every button.
      trocas.push(...await pagina.evaluate(async () => {
        const tempos = [];
        for (const botao of document.querySelectorAll('#Painel_Auxiliar button')) {
          const inicio = performance.now();
          botao.click();
          await new Promise((resolver) => requestAnimationFrame(() => setTimeout(resolver, 0)));
          tempos.push(performance.now() - inicio);
        }
        return tempos;
      }));
      await pagina.close();
    }
    // The same, traced: the CPU time of the page's main thread over that interval, which a busy
    // machine inflates much less than the clock.
    for (let i = 0; i < 3; ++i) {
      const pagina = await abrirSite(navegador);
      const rastro = path.join(pasta, 'rastro.json');
      await pagina.tracing.start({ path: rastro, categories: ['toplevel', 'blink.user_timing'] });
      await carregarNoSite(pagina, evento);
      await pagina.waitForFunction(() => performance.getEntriesByName('gr-pagina-pintada').length > 0);
      await pagina.tracing.stop();
      const eventos = JSON.parse(fs.readFileSync(rastro, 'utf8')).traceEvents;
      const marca = (nome) => eventos.find((e) => e.name === nome);
      const [inicio, fim] = [marca('gr-arquivo-escolhido'), marca('gr-pagina-pintada')];
      cpuPrincipal.push(eventos.filter((e) => e.ph === 'X' && e.pid === inicio.pid && e.tid === inicio.tid &&
        e.ts >= inicio.ts && e.ts <= fim.ts && e.tdur).reduce((soma, e) => soma + e.tdur, 0) / 1000);
      await pagina.close();
    }
    // Following the file: from a new version written (closed) to its page shown, through a handle of
    // the origin's private file system (the site served on 127.0.0.1: file:// has none).
    const servidor = await servirSite();
    const pagina = await abrirSite(navegador, { width: 1280, height: 800 }, servidor.endereco);
    const texto = fs.readFileSync(evento).toString('latin1');
    const versoes = [0, 1, 2, 3, 4].map((n) => Buffer.from(texto.replace(/(slot_1_laps=)(\d+)/, (_, a, v) => a + (Number(v) + n)), 'latin1')
      .toString('base64'));
    await pagina.evaluate(async (b64, nomeArquivo) => {
      const dir = await navigator.storage.getDirectory();
      window.__handle = await dir.getFileHandle(nomeArquivo, { create: true });
      window.__escrever = async (b) => {
        const escrita = await window.__handle.createWritable();
        await escrita.write(Uint8Array.from(atob(b), (c) => c.charCodeAt(0)));
        await escrita.close();
        return performance.now();
      };
      await window.__escrever(b64);
      await window.Acompanhar.seguir(window.__handle);
    }, versoes[0], nome);
    for (let n = 1; n < versoes.length; ++n) {
      const inicio = await pagina.evaluate((b) => window.__escrever(b), versoes[n]);
      await pagina.waitForFunction((v) => document.getElementById('TX_Atualizado').dataset.versoes === v, { polling: 20 }, String(n));
      seguir.push(await pagina.evaluate((t0) => performance.getEntriesByName('gr-versao-examinada').pop().startTime - t0, inicio));
    }
    await pagina.close();
    await servidor.fechar();
  } finally {
    await navegador.close();
  }
  fs.rmSync(pasta, { recursive: true, force: true });

  const tamanho = fs.statSync(MODULO).size;
  console.log(`Evento: ${nome}, ${paginas} páginas (as duas variantes); medianas de ${repeticoes} vezes`);
  console.log(`exportador nativo, carga + páginas gravadas (2 processos):  ${ms(nativo)} (partida de 2 processos: ${ms(partida)})`);
  console.log(`Node/wasm, carga + páginas gravadas:                        ${ms(gravando)}`);
  console.log(`Node/wasm, carga + páginas em memória:                      ${ms(emMemoria)}`);
  console.log(`razão Node/nativo (gravando):                               ${(gravando / nativo).toFixed(2)}×`);
  console.log(`razão Node/nativo sem a partida dos processos:              ${(gravando / (nativo - partida)).toFixed(2)}×`);
  console.log(`tempo de CPU: nativo ${ms(nativoCpu)} (partida ${ms(partidaCpu)}), Node/wasm ${ms(gravandoCpu)}; ` +
    `razão sem a partida ${(gravandoCpu / (nativoCpu - partidaCpu)).toFixed(2)}×`);
  console.log(`só as páginas, em memória, todas as opções: Node/wasm ${ms(paginasTudoCpu)} de CPU` + (paginasNativoCpu === null
    ? ' (compile o preset release para comparar com bench/exportar_bench)'
    : `, nativo (exportar_bench, release) ${ms(paginasNativoCpu)}; razão ${(paginasTudoCpu / paginasNativoCpu).toFixed(2)}×`));
  console.log(`instanciar o módulo (uma vez):                              ${ms(instanciar)}`);
  const [carregada, escrita, pintada] = [0, 1, 2].map((i) => pintura.map((etapas) => etapas[i]));
  console.log(`navegador, do arquivo escolhido à primeira página pintada: mediana ${ms(mediana(pintada))}, ` +
    `de ${ms(Math.min(...pintada))} a ${ms(Math.max(...pintada))}`);
  console.log(`  (medianas: corrida carregada ${ms(mediana(carregada))}, página escrita no quadro ${ms(mediana(escrita))})`);
  console.log(`  (CPU da thread principal da página nesse intervalo: mediana ${ms(mediana(cpuPrincipal))})`);
  console.log(`navegador, troca de visão (clique até a página nova pintada): mediana ${ms(mediana(trocas))}`);
  console.log(`navegador, do arquivo mudado no disco à página nova mostrada (olhar a cada 200 ms, 250 ms de sossego): ` +
    `mediana ${ms(mediana(seguir))}, de ${ms(Math.min(...seguir))} a ${ms(Math.max(...seguir))}`);
  console.log(`gerador.js: ${tamanho} bytes (${(tamanho / 1024).toFixed(0)} KiB)`);
  console.log(`carga média da máquina (1 min): ${require('node:os').loadavg()[0].toFixed(1)}`);
})().catch((erro) => {
  console.error(erro);
  process.exit(1);
});
